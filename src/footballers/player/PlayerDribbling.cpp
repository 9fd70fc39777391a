// With the ball: taking it, carrying it at his feet or in a keeper's hands, and shielding it.
#include "footballers/player/Player.h"

#include "footballers/AnimParam.h"
#include "footballers/BallController.h"
#include "footballers/CharacterLocomotion.h"
#include "footballers/CharacterMotor.h"
#include "footballers/input/InputManager.h"
#include "footballers/input/VirtualButton.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/team/Team.h"
#include "platform/Animator.h"
#include "platform/Time.h"
#include "footballers/player/PlayerAI.h"

using namespace platform;

namespace {
// Seconds a built-in keeper holds the ball before putting it down.
constexpr float kHoldingTime = 1.5f;
// A kick key let go this long (s) before he takes the ball still kicks first time.
constexpr float kKeyCarryTime = 1.25f;
// The computer's dribbler looks for a shot this often (s) and first passes after the first
// pause, then after the later one.
constexpr float kShotCheckPause = 0.25f;
constexpr float kFirstPassPause = 2.0f;
constexpr float kLaterPassPause = 1.0f;
// Far shots are tried only with the ball lower than this (m).
constexpr float kLowBall = 1.0f;
// A dribbler standing still shields the ball from a rival this near (m) once he faces more than
// the angle (degrees) off the way away from him; his turn rate and the ball's spin while he turns.
constexpr float kShieldDistance = 4;
constexpr float kShieldAngle = 20;
constexpr float kShieldTurnSpeed = 4;
constexpr float kShieldBallTurn = 1.5f;

float Now() { return static_cast<float>(Time::time()); }
bool IsZero(Vector3 v) { return VectorXZ::Magnitude(v) < 1e-5f; }
}  // namespace

void Player::OnTakeBall(BallState state) {
  UpdateAssistPlayer();
  _turn.active = false;
  _isTurning = false;
  _controlAndShotActive = false;
  gizmoAreas.clear();
  if (bc) bc->TakeBall(state);
  if (state == BallState::Dribbling && locomotion) locomotion->StartDribbling();
  _timeShoting1 = 0;
  _timeNormalPassing = static_cast<float>(Time::time()) + kFirstPassPause;
  if (isUserControl()) OnStartDribblingUser();
}

void Player::UpdateAssistPlayer() {
  Ball* b = ball();
  if (!team || !b) return;
  const ShotInfo* last = b->shot.get();
  Player* kicker = last ? last->owner : nullptr;
  bool passed = kicker && kicker != this && kicker->team == team && last->shotType != ShotType::Goal;
  team->assistPlayer = !b->IsOwner(this) && team->isAttacking() && b->isFree() && passed ? kicker : nullptr;
}

void Player::OnStartDribblingUser() {
  _nextSkillTime = 0;
  _skillBtn = InputManager::GetKeyButton(Key::PressSprint);
  if (_skillBtn) _touch = _skillBtn->downTouch;
  _shotKeyPressTime = 0;
  _shotKeyAction.clear();
  if (Now() > _shotKeyUpTime + kKeyCarryTime) {
    _shotKey = Key::None;
    _isFastShot = false;
    _shotKeyUpTime = 0;
  }
}

void Player::OnDribblingAI(bool motion) {
  if (!motion || !motor) return;
  Goal* g = rivalGoal();
  Vector3 d = g ? VectorXZ::Normalize(g->position - position()) : direction();
  DoLocomotion(d, motor->jogSpeedRate, true);
  ChooseAIKick();
}

// The least of the computer's kick choice: a shot or pass check every quarter second, and a
// pass once he has carried the ball a while.
void Player::ChooseAIKick() {
  if (!ai || isShoting() || (bc && !bc->IsBallActionPossible())) return;
  float now = static_cast<float>(Time::time());
  Goal* g = rivalGoal();
  Ball* b = ball();
  std::shared_ptr<KickData> kick;
  if (now > _timeShoting1) {
    _timeShoting1 = now + kShotCheckPause;
    bool inBox = g && g->penaltyArea.InArea(position());
    kick = inBox ? ai->GetGoalShotOrPassData(0, 0) : ai->GetGoalShotOrPassData(70, 1);
    if (!kick && b && b->height() < kLowBall) kick = ai->GetFarGoalShotData1(50);
  }
  if (!kick && now > _timeNormalPassing) {
    _timeNormalPassing = now + kLaterPassPause;
    kick = ai->GetPassData(direction(), 75, 5, 40, false);
  }
  if (kick) ShotByAI(kick);
}

void Player::OnDribblingUser() {
  if (!motor) return;
  bool sprint = InputManager::GetKeyHeld(Key::PressSprint);
  Vector3 input = InputManager::GetDirection();
  DoLocomotion(input, sprint ? motor->sprintSpeedRate : motor->runSpeedRate, true);
  if (animator) animator->SetBool(AnimParam::Input, !IsZero(input));
  ShieldBall(input);
}

// Standing with the ball while a rival who may tackle is near, he turns his back to him and the
// ball turns with him; the dribbling layer shows it while TurnDir is 1.
void Player::ShieldBall(Vector3 input) {
  int turnDir = 0;
  Team* rivals = rivalTeam();
  Ball* b = ball();
  Player* rival = rivals && rivals->tackleActive && IsZero(input) ? rivals->GetNearMyPlayer(position()) : nullptr;
  if (b && rival && VectorXZ::Distance(rival->position(), position()) < kShieldDistance) {
    Vector3 away = VectorXZ::Normalize(position() - rival->position());
    if (Geom::VectorAngle(direction(), away) > kShieldAngle) {
      Rotate(away, kShieldTurnSpeed);
      b->Rotate(away * kShieldBallTurn);
      turnDir = 1;
    }
  }
  if (animator) animator->SetInteger(AnimParam::TurnDir, turnDir);
}

// A keeper with the ball in his hands stands, then puts it down at his feet.
void Player::OnGkDribblingAI() {
  DoLocomotion(Vector3(0), 0, false);
  if (holdingTime > kHoldingTime) OnTakeBall(BallState::Dribbling);
}

void Player::OnGkDribblingUser() {
  if (!motor) return;
  DoLocomotion(InputManager::GetDirection(), motor->jogSpeedRate, true);
}
