/*
 * Works out the geometry of a restart from its ball point and the goal under attack. The distances
 * and the goal direction ask targetGoal afresh at each call, so they follow a change of team or
 * goal, and read zero when there is none.
 */
#include "match/GameEvent.h"

#include "foundation/geometry/Geom.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/team/Team.h"
#include "platform/Time.h"

using platform::Vector3;

GameEvent::GameEvent() : eventTime(static_cast<float>(platform::Time::time())) {
  if (Ball* b = Game::ball.get()) ballPosition = b->position();
}

Goal* GameEvent::targetGoal() const {
  GameSystem* system = Game::system.get();
  if (system && system->isShootoutModeActive()) return system->activeGoal;
  return otherTeam ? otherTeam->goal : nullptr;
}

float GameEvent::attackDistance() const {
  Goal* goal = targetGoal();
  return goal ? goal->DistanceX(ballPoint) : 0;
}

float GameEvent::distanceToGoal() const {
  Goal* goal = targetGoal();
  return goal ? goal->Distance(ballPoint) : 0;
}

Vector3 GameEvent::goalDirection() const {
  Goal* goal = targetGoal();
  return goal ? platform::Vectors::Normalized(goal->position - ballPoint) : Vector3(0);
}

Vector3 GameEvent::ballDirection() const { return platform::Vectors::Normalized(ballPoint - usePoint); }

void GameEvent::TurnUsePoint(Foot foot) {
  // From 45 upwards the turn is 20, nearer it is 40; a missing goal reads as distance 0 and takes
  // the 40. The result replaces usePoint, so a second call turns it further.
  float angle = distanceToGoal() >= 45 ? 20.0f : 40.0f;
  usePoint = Geom::RotatePoint(usePoint, ballPoint, foot == Foot::Left ? -angle : angle);
}

Vector3 GameEvent::MakeUsePoint(Foot foot, float distance, float angle) const {
  // Without a goal the direction is zero and this is the ball point itself.
  Vector3 behind = ballPoint - goalDirection() * distance;
  return Geom::RotatePoint(behind, ballPoint, foot == Foot::Left ? -angle : angle);
}
