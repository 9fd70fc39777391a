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
// The presser's gap to the attacker on the way to the own goal, and his speed rate.
constexpr float kPressGap = 1.5f;
constexpr float kPressSpeedRate = 0.85f;
// The stopper waits this far in front of the attacker, towards the own goal.
constexpr float kStopperGap = 8.0f;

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
    if (sprint || still || now < _userKeyPressTime + 0.5f)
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
  pressTarget = attack + toGoal * GetDifValue(1.6f, 1.0f) * kPressGap;
  Vector3 to = pressTarget - position();
  float r = VectorXZ::Magnitude(to);
  Vector3 dir{0};
  bool moving = true;
  if (r < 0.5f) {
    moving = false;
    if (r > 0.1f) SetPosition(position() + to * std::min(1.0f, 1.5f * Time::deltaTime()));
  } else {
    dir = VectorXZ::Normalize(to);
    if (r < 1) {
      motor->sc.Stopping(r, 1, 2);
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
  GoTo(Geom::MovePoint(ball, own->position, kStopperGap), b->position(), 0.95f, 1);
}

void Player::OnHelper() {
  Ball* b = ball();
  if (!b || !motor) return;
  if (Now() >= action.positioningTime) {
    GoTo(action.positioningPoint, b->position(), 0.8f, 1.5f);
    UpdatePositioningTime();
  }
  motor->SetLookPoint(b->position());
}

void Player::OnEscape() {
  Ball* b = ball();
  if (!b || !motor) return;
  if (Now() >= action.positioningTime) {
    GoTo(action.escape.passPoint, b->position(), 0.9f, 1.5f);
    UpdatePositioningTime();
  }
  motor->SetLookPoint(b->position());
}

void Player::OnGoBall() {
  Ball* b = ball();
  if (!b || !motor) return;
  if (Now() < _ballCollisionTime + 0.1f && bc && bc->isControlling()) {
    motor->sc.accelerationRate = 1;
    GoTo(position() + direction(), position() + direction(), 0.5f, 0);
    return;
  }
  if (action.lastAction != PlayerAction::GoBall && locomotion) locomotion->SetSpeed(2);
  Vector3 target = b->GetTakePoint(*this);
  motor->sc.accelerationRate = 1.5f;
  GoTo(target, target, 1, 0);
  if (motor->remainingDistance() < 0.6f) motor->SetLookPoint(b->position());
}

void Player::OnGkPositioning() {
  Ball* b = ball();
  if (!b) return;
  Vector3 point = action.positioningPoint;
  bool nearBall = VectorXZ::Distance(point, b->position()) < 25;
  GoTo(point, nearBall ? b->position() : point, 1, 1);
}

void Player::OnPositioning() {
  Ball* b = ball();
  if (!b || !motor || Now() < action.positioningTime) return;
  Vector3 q = action.positioningPoint;
  float rate = std::clamp(10 / std::max(VectorXZ::Distance(q, b->positionXZ()), 0.01f), 0.4f, 0.8f);
  if (motor->remainingDistance() > 8) rate = std::max(rate, 0.6f);
  GoTo(q, b->position(), rate, 1.5f);
  UpdatePositioningTime();
}

void Player::UpdatePositioningTime() {
  const Ref<PlayerData>& record = data();
  int ovr = record ? static_cast<int>(record->ovr) : 0;
  int slot = tactics.ovr;
  int g = std::abs(ovr - slot);
  float base = 50;
  if (g >= 16) base = 100;
  int positioning = record && record->attributes ? static_cast<int>(record->attributes->positioning) : 0;
  int rate = ovr > 0 ? slot * positioning / ovr : 0;
  float t = rate > 0 ? std::min(base / static_cast<float>(rate), 1.5f) : 1.5f;
  action.positioningTime = Now() + RandomX::Range(t / 5, t);
}
