// The built-in decisions of his role in play: pressing, stopping, helping, escaping, going for
// the ball and positioning.
#include "footballers/player/Player.h"

#include <algorithm>
#include <cmath>

#include "footballers/BallController.h"
#include "footballers/CharacterLocomotion.h"
#include "footballers/CharacterMotor.h"
#include "footballers/input/InputManager.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "foundation/util/RandomX.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/team/Team.h"
#include "platform/Time.h"

using namespace platform;

namespace {
// The presser's gap to the attacker on the way to the own goal, and his speed rate; the gap is
// scaled by difficulty, wider on amateur.
constexpr float kPressGap = 1.5f;
constexpr float kPressSpeedRate = 0.85f;
constexpr float kPressGapAmateur = 1.6f;
constexpr float kPressGapPro = 1.0f;
// Within the arrival distance (m) of his press target he stands, creeping in from beyond the
// creep distance at the creep rate (per s); within the braking distance he brakes to stop at
// the stopping distance, no slower than the stopping speed (m/s).
constexpr float kPressArrival = 0.5f;
constexpr float kPressCreep = 0.1f;
constexpr float kPressCreepRate = 1.5f;
constexpr float kPressBraking = 1;
constexpr float kPressStopDistance = 1;
constexpr float kPressStopSpeed = 2;
// A user presser who held the sprint key this recently (s) still presses by himself.
constexpr float kSprintKeyGrace = 0.5f;
// The stopper waits this far in front of the attacker, towards the own goal, and runs there at
// his rate, stopping a metre short.
constexpr float kStopperGap = 8.0f;
constexpr float kStopperRate = 0.95f;
constexpr float kStopperStop = 1;
// Helpers and escape runners run at their rates; supporting runs stop this short (m).
constexpr float kHelperRate = 0.8f;
constexpr float kEscapeRate = 0.9f;
constexpr float kSupportStop = 1.5f;
// Going for the ball: for a moment (s) after it touched him while he controls it he follows it
// at a gentle rate and acceleration; otherwise he starts at the start speed (m/s), accelerates
// at his rate and watches the ball within the last stretch (m).
constexpr float kTouchFollowTime = 0.1f;
constexpr float kTouchFollowAcceleration = 1;
constexpr float kTouchFollowRate = 0.5f;
constexpr float kGoBallStartSpeed = 2;
constexpr float kGoBallAcceleration = 1.5f;
constexpr float kGoBallWatchDistance = 0.6f;
// A keeper watches a ball this near (m) his spot and stops a metre from it.
constexpr float kKeeperWatchRange = 25;
constexpr float kKeeperStop = 1;
// Positioning: his rate is the rate distance (m) over his spot's distance to the ball, within
// the bounds, and at least the far rate when still farther than the far distance (m) from it.
constexpr float kPositioningRateDistance = 10;
constexpr float kPositioningRateLow = 0.4f;
constexpr float kPositioningRateHigh = 0.8f;
constexpr float kFarPositioning = 8;
constexpr float kFarPositioningRate = 0.6f;
// His spot is renewed after a random wait from a fifth of t to t, with t (s) the base over his
// positioning rate and at most the longest; the base is larger when his rating is this far off
// his slot's.
constexpr float kPositioningBase = 50;
constexpr float kMisfitPositioningBase = 100;
constexpr int kMisfitGap = 16;
constexpr float kPositioningLongest = 1.5f;
constexpr float kPositioningShortestDivisor = 5;

float Now() { return static_cast<float>(Time::time()); }
bool IsZero(Vector3 v) { return VectorXZ::Magnitude(v) < 1e-5f; }
}  // namespace

void Player::OnRoles() {
  Ball* b = ball();
  if (!team || !b) return;
  bool defending = team->isDefending();
  bool attacking = !defending;
  bool ballInPlay = b->isDribblingOrSkill();
  bool user = team->isUserControl();
  float now = Now();
  bool pressedLately = _pressActionTime > 0 && now < _pressActionTime + GetPressTime();
  if (defending && !isPressPlayer() && !isBallPlayer() && pressedLately) {
    action.action = action.lastAction;
    OnPress();
  } else if (!user && defending && ballInPlay && isPressPlayer()) {
    OnPress();
    _pressActionTime = now;
    action.lastAction = action.action;
  } else if (user && defending && !b->isHolding() && isPressPlayer()) {
    bool sprint = InputManager::GetKeyHeld(Key::PressSprint);
    bool still = IsZero(InputManager::GetDirection());
    if (sprint || still || now < _userKeyPressTime + kSprintKeyGrace)
      OnPress();
    else
      OnPressUser();
    _pressActionTime = now;
    action.lastAction = action.action;
  } else if (defending && ballInPlay && isStopperPlayer()) {
    OnStopper();
    action.lastAction = PlayerAction::Stopper;
  } else if (attacking && ballInPlay && isHelperPlayer()) {
    OnHelper();
    action.lastAction = PlayerAction::Helper;
  } else if (attacking && ballInPlay && isEscapingPlayer()) {
    OnEscape();
    action.lastAction = PlayerAction::Escape;
  } else if (isBallPlayer()) {
    OnGoBall();
    action.lastAction = PlayerAction::GoBall;
  } else if (isPositioning()) {
    isGoalkeeper() ? OnGkPositioning() : OnPositioning();
    action.lastAction = PlayerAction::Positioning;
  }
}

void Player::OnPress() {
  Ball* b = ball();
  if (!b || !motor) return;
  if (b->isPotentialFree() && isBallPlayer()) {
    OnGoBall();
    return;
  }
  Goal* own = goal();
  Vector3 attack = b->positionXZ();
  Vector3 toGoal = own ? VectorXZ::Normalize(own->position - attack) : -direction();
  pressTarget = attack + toGoal * GetDifValue(kPressGapAmateur, kPressGapPro) * kPressGap;
  Vector3 to = pressTarget - position();
  float r = VectorXZ::Magnitude(to);
  Vector3 dir{0};
  bool moving = true;
  if (r < kPressArrival) {
    moving = false;
    if (r > kPressCreep) SetPosition(position() + to * std::min(1.0f, kPressCreepRate * Time::deltaTime()));
  } else {
    dir = VectorXZ::Normalize(to);
    if (r < kPressBraking) {
      motor->sc.Stopping(r, kPressStopDistance, kPressStopSpeed);
      moving = false;
    }
  }
  DoLocomotion(dir, kPressSpeedRate, moving);
}

void Player::OnStopper() {
  Ball* b = ball();
  Goal* own = goal();
  if (!b || !own) return;
  Vector3 ball = b->positionXZ();
  GoTo(Geom::MovePoint(ball, own->position, kStopperGap), b->position(), kStopperRate, kStopperStop);
}

void Player::OnHelper() {
  Ball* b = ball();
  if (!b || !motor) return;
  if (Now() >= action.positioningTime) {
    GoTo(action.positioningPoint, b->position(), kHelperRate, kSupportStop);
    UpdatePositioningTime();
  }
  motor->SetLookPoint(b->position());
}

void Player::OnEscape() {
  Ball* b = ball();
  if (!b || !motor) return;
  if (Now() >= action.positioningTime) {
    GoTo(action.escape.passPoint, b->position(), kEscapeRate, kSupportStop);
    UpdatePositioningTime();
  }
  motor->SetLookPoint(b->position());
}

void Player::OnGoBall() {
  Ball* b = ball();
  if (!b || !motor) return;
  if (Now() < _ballCollisionTime + kTouchFollowTime && bc && bc->isControlling()) {
    motor->sc.accelerationRate = kTouchFollowAcceleration;
    GoTo(position() + direction(), position() + direction(), kTouchFollowRate, 0);
    return;
  }
  if (action.lastAction != PlayerAction::GoBall && locomotion) locomotion->SetSpeed(kGoBallStartSpeed);
  Vector3 target = b->GetTakePoint(*this);
  motor->sc.accelerationRate = kGoBallAcceleration;
  GoTo(target, target, 1, 0);
  if (motor->remainingDistance() < kGoBallWatchDistance) motor->SetLookPoint(b->position());
}

void Player::OnGkPositioning() {
  Ball* b = ball();
  if (!b) return;
  Vector3 point = action.positioningPoint;
  bool nearBall = VectorXZ::Distance(point, b->position()) < kKeeperWatchRange;
  GoTo(point, nearBall ? b->position() : point, 1, kKeeperStop);
}

void Player::OnPositioning() {
  Ball* b = ball();
  if (!b || !motor || Now() < action.positioningTime) return;
  Vector3 q = action.positioningPoint;
  float toBall = std::max(VectorXZ::Distance(q, b->positionXZ()), 0.01f);
  float rate = std::clamp(kPositioningRateDistance / toBall, kPositioningRateLow, kPositioningRateHigh);
  GoTo(q, b->position(), rate, kSupportStop);
  // The run that starts now decides the hurry, not wherever the motor last went.
  if (motor->remainingDistance() > kFarPositioning) motor->SetSpeedRate(std::max(rate, kFarPositioningRate));
  UpdatePositioningTime();
}

void Player::UpdatePositioningTime() {
  const Ref<PlayerData>& record = data();
  int ovr = record ? static_cast<int>(record->ovr) : 0;
  int slot = tactics.ovr;
  int g = std::abs(ovr - slot);
  float base = kPositioningBase;
  if (g >= kMisfitGap) base = kMisfitPositioningBase;
  int positioning = record && record->attributes ? static_cast<int>(record->attributes->positioning) : 0;
  int rate = ovr > 0 ? slot * positioning / ovr : 0;
  float t = rate > 0 ? std::min(base / static_cast<float>(rate), kPositioningLongest) : kPositioningLongest;
  action.positioningTime = Now() + RandomX::Range(t / kPositioningShortestDivisor, t);
}
