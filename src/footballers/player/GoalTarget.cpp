/*
 * Publishes the live marker through a static pointer and hides its object at start. Its queries
 * read the match's globals afresh on each call, so their answers follow the current match.
 */
#include "footballers/player/GoalTarget.h"

#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/team/Team.h"
#include "platform/MeshRenderer.h"
#include "platform/SceneObject.h"

GoalTarget* GoalTarget::current = nullptr;

void GoalTarget::OnCreate() {
  current = this;
  _renderer = object().GetComponentInChildren<platform::MeshRenderer>(true);
}

void GoalTarget::OnStart() { object().SetActive(false); }

void GoalTarget::OnDestroy() {
  // Another marker may have taken the pointer since; clearing it unconditionally would lose that
  // one.
  if (current == this) current = nullptr;
}

Ball* GoalTarget::ball() const { return Game::ball.get(); }
GameSystem* GoalTarget::system() const { return Game::system.get(); }
Team* GoalTarget::userTeam() const { return Team::userTeam; }
// Null while there is no user team, so callers must check.
Goal* GoalTarget::goal() const { return userTeam() ? userTeam()->rivalGoal() : nullptr; }

Player* GoalTarget::goalkeeper() const {
  Team* rivals = userTeam() ? userTeam()->rivalTeam : nullptr;
  return rivals ? rivals->goalkeeper : nullptr;
}

Player* GoalTarget::ballOwner() const { return ball() ? ball()->owner() : nullptr; }
