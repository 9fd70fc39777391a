#include "footballers/player/GkController.h"

#include "footballers/CharacterMotor.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "platform/Animator.h"
#include "platform/Time.h"

using namespace platform;

namespace {
constexpr int kGoalkeepingLayer = 8;
// How far off his line the keeper stands, on the way from the goal's centre to the ball.
constexpr float kLineDistance = 2.5f;
constexpr float kMaxLineDistance = 6.0f;

float Now() { return static_cast<float>(Time::time()); }
}  // namespace

void GkController::OnCreate() { _player = GetComponent<Player>(); }

bool GkController::isActioning() const {
  if (_actionTime <= 0) return false;
  float since = Now() - _actionTime;
  if (since < 0.25f) return true;
  if (since >= 3.5f || !_player || !_player->animator) return false;
  Animator& a = *_player->animator;
  return !a.GetCurrentStateInfo(kGoalkeepingLayer).IsName("Idle") || a.IsInTransition(kGoalkeepingLayer);
}

bool GkController::IsGameContinue() const {
  GameSystem* s = Game::system.get();
  if (!s) return false;
  if (s->isShootoutModeActive()) return s->isShootoutContinues() && Game::ball && Game::ball->isFree();
  return s->isGameContinue();
}

// The save decisions have nothing to act on until a shot is on its way; a finished save
// action is let go here.
void GkController::Loop() {
  if (_actionTime > 0 && !isActioning()) _actionTime = 0;
}

void GkController::StartAction(Vector3 point, float distance) {
  _actionTime = Now();
  lastAnimTime = _actionTime;
  actionPoint = point;
  actionDistance = distance;
  isBallTouched = false;
}

bool GkController::OnBallCollision() {
  if (isBallTouched || !_player) return false;
  isBallTouched = true;
  if (!isBallHoldable) return false;
  _player->OnTakeBall(BallState::Holding);
  return true;
}

void GkController::StartHolding() {
  if (!_player) return;
  lastAnimTime = Now();
  Ball* b = Game::ball.get();
  if (_player->animator && b) {
    // The catch on the ball's side of his body.
    Vector3 toBall = b->positionXZ() - _player->position();
    bool right = Geom::UpSign(_player->direction(), toBall) > 0;
    _player->animator->Play(right ? "TakeBall1Right" : "TakeBall1Left", kGoalkeepingLayer);
  }
  if (_player->motor) _player->motor->Stop();
  _player->CollisionDisabled(1);
}

void GkController::StartReady() {
  isReady = true;
  if (_player && _player->animator) _player->animator->Play("Ready", kGoalkeepingLayer);
}

void GkController::EndReady() {
  isReady = false;
  if (_player && _player->animator) _player->animator->Play("Idle", kGoalkeepingLayer);
}

Vector3 GkController::GetPositioningPoint() const {
  Goal* g = _player ? _player->goal() : nullptr;
  Ball* b = Game::ball.get();
  if (!g) return _player ? _player->position() : Vector3(0);
  if (!b) return VectorXZ::XZ(g->position + g->direction * kLineDistance);
  Vector3 centre = VectorXZ::XZ(g->position);
  float d = std::min(kLineDistance + VectorXZ::Distance(centre, b->positionXZ()) / 20, kMaxLineDistance);
  return Geom::MovePoint(centre, b->positionXZ(), d);
}
