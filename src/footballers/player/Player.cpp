/*
 * Answers which state a footballer is in and passes on what his motor and locomotion ask. A timed
 * state is a stored clock time compared with the current one, so it runs out without a step that
 * clears it. The other answers come from the base class, the ball controller, the ball or the
 * match.
 */
#include "footballers/player/Player.h"

#include "footballers/AnimLayer.h"
#include "footballers/BallController.h"
#include "footballers/CharacterLocomotion.h"
#include "footballers/CharacterMotor.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/team/Team.h"
#include "platform/Time.h"

using namespace platform;

namespace {
// How long a fall, a stumble, a slide and a tackle last (s).
constexpr float kFallTime = 1.75f;
constexpr float kStumbleTime = 0.9f;
constexpr float kSlideTime = 0.6f;
constexpr float kTackleTime = 0.5f;
// A kick or a body action lasts at least this long (s), and up to the longest while its
// animator layer plays.
constexpr float kMotionLeastTime = 0.25f;
constexpr float kMotionLongestTime = 2.5f;
// A scorer celebrates this long (s); a footballer leaving waits this long (s) before he walks.
constexpr float kHappinessTime = 3;
constexpr float kExitWait = 1;

float Now() { return static_cast<float>(Time::time()); }
}  // namespace

// The base class runs first; the motor's sc member needs its own link back to him.
void Player::OnCreate() {
  BasePlayer::OnCreate();
  if (motor) {
    motor->player = this;
    motor->sc.player = this;
  }
  if (locomotion) locomotion->player = this;
}

// ---- timed states ----

bool Player::isSkill() const { return Now() < _skillEndTime; }
bool Player::IsSkill(float time) const { return Now() < _skillStartTime + time; }
bool Player::isFalling() const { return _fallingTime > 0 && Now() < _fallingTime + kFallTime; }
bool Player::isStumbling() const { return _stumblingTime > 0 && Now() < _stumblingTime + kStumbleTime; }
bool Player::isSliding() const { return _slidingTime > 0 && Now() < _slidingTime + kSlideTime; }
bool Player::isTackling() const {
  return _tacklingTime > 0 && Now() < _tacklingTime + kTackleTime;
}

// A kick at 20 s counts until 20.25 s whatever the animator shows, then only while the Shots layer
// is active, and from 22.5 s no longer even if that layer stays active.
bool Player::isShoting() const {
  if (_shotTime <= 0) return false;
  float now = Now();
  return now < _shotTime + kMotionLeastTime ||
         (now < _shotTime + kMotionLongestTime && IsLayerActive(AnimLayer::Shots));
}

bool Player::isActioning() const {
  if (_actionTime <= 0) return false;
  float now = Now();
  return now < _actionTime + kMotionLeastTime ||
         (now < _actionTime + kMotionLongestTime && IsLayerActive(AnimLayer::Actions));
}

bool Player::isHandShoting() const { return isShoting() && _isHandShot; }

// Besides the 3 s, the last event must still name an action player, so a newer event without one
// ends the celebration early.
bool Player::isHappiness() const {
  GameSystem* s = system();
  return _happinessTime > 0 && Now() < _happinessTime + kHappinessTime && s && s->lastEvent &&
         s->lastEvent->actionPlayer;
}

// Unlike the start times around it, this one holds the end of the state.
bool Player::isSadness() const { return Now() < _sadnessTime; }
bool Player::isWaitExit() const { return _exitTime > 0 && Now() < _exitTime + kExitWait; }

// Goes by the recorded start and not by the active flag. With a recorded turn of 90 degrees, an
// angle of 45 passes and 90 does not.
bool Player::IsTurning(float time, float angle) const {
  return Now() < _turn.startTime + time && angle < _turn.targetAngle;
}

// ---- what the motor asks ----

bool Player::isGameContinue() const { return system() && system()->isGameContinue(); }
bool Player::isGameStop() const { return !isGameContinue(); }
// The qualified name is needed in these forwarders: a plain call would find this same override and
// recurse without end.
bool Player::isHolding() const { return BasePlayer::isHolding(); }
bool Player::isDribbling() const { return BasePlayer::isDribbling(); }
bool Player::isGkActioning() const { return BasePlayer::isGkActioning(); }
bool Player::isPressPlayer() const { return BasePlayer::isPressPlayer(); }
bool Player::isGoalkeeper() const { return BasePlayer::isGoalkeeper(); }
bool Player::isPositioning() const { return BasePlayer::isPositioning(); }
bool Player::isStopperPlayer() const { return BasePlayer::isStopperPlayer(); }
bool Player::isBallControlling() const { return bc && bc->isControlling(); }
bool Player::isBallBodyControlling() const { return bc && bc->isBodyControlling(); }
float Player::ballControlTime() const { return bc ? bc->controlTime : 0; }
Vector3 Player::ballDirection() const { return BasePlayer::ballDirection(); }
float Player::DistanceToBall() const { return BasePlayer::DistanceToBall(); }
float Player::DistanceToBallXZ() const { return BasePlayer::DistanceToBallXZ(); }
bool Player::isBallFree() const { return BasePlayer::isBallFree(); }

Vector3 Player::ballFallPoint() const {
  Ball* b = ball();
  return b ? b->fallPoint() : position();
}

// Looks through every listed team, his own included; a distance equal to the radius does not
// count.
bool Player::IsOtherPlayerWithin(float radius) const {
  for (Team* t : Team::teams)
    for (Player* p : t->players)
      if (p != this && Vectors::Distance(p->transform().position(), transform().position()) < radius) return true;
  return false;
}

void Player::Rotate(Vector3 dir, float speed) { BasePlayer::Rotate(dir, speed); }
const PlayerAttributes* Player::playerAttributes() const { return attributes(); }
PlayerAnimatorParameters& Player::animatorParameters() { return animParams; }
CharacterController* Player::characterController() const { return controller; }
