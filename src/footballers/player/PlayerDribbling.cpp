// With the ball: taking it, carrying it at his feet or in a keeper's hands, and shielding it.
#include "footballers/player/Player.h"

#include "footballers/AnimParam.h"
#include "footballers/BallController.h"
#include "footballers/CharacterLocomotion.h"
#include "footballers/CharacterMotor.h"
#include "footballers/input/InputManager.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/team/Team.h"
#include "platform/Animator.h"

using namespace platform;

namespace {
// Seconds a built-in keeper holds the ball before putting it down.
constexpr float kHoldingTime = 1.5f;
// A dribbler standing still shields the ball from a rival this near (m) once he faces more than
// the angle (degrees) off the way away from him; his turn rate and the ball's spin while he turns.
constexpr float kShieldDistance = 4;
constexpr float kShieldAngle = 20;
constexpr float kShieldTurnSpeed = 4;
constexpr float kShieldBallTurn = 1.5f;

bool IsZero(Vector3 v) { return VectorXZ::Magnitude(v) < 1e-5f; }
}  // namespace

void Player::OnTakeBall(BallState state) {
  _turn.active = false;
  _isTurning = false;
  _controlAndShotActive = false;
  gizmoAreas.clear();
  if (bc) bc->TakeBall(state);
  if (state == BallState::Dribbling && locomotion) locomotion->StartDribbling();
}

void Player::OnDribblingAI(bool motion) {
  if (!motion || !motor) return;
  Goal* g = rivalGoal();
  Vector3 d = g ? VectorXZ::Normalize(g->position - position()) : direction();
  DoLocomotion(d, motor->jogSpeedRate, true);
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
