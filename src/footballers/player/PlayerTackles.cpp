// Tackles and slides: when a defender starts one, the body action, and winning the ball.
#include "footballers/player/Player.h"

#include <algorithm>
#include <string>

#include "footballers/BallController.h"
#include "footballers/CharacterMotor.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/ball/Ball.h"
#include "match/ball/ShotInfo.h"
#include "match/field/AreaData.h"
#include "match/team/Team.h"
#include "platform/Animator.h"
#include "platform/Random.h"
#include "platform/Time.h"

using namespace platform;

namespace {
// The tackling body wins the ball within touch.
constexpr float kTackleTouch = 0.7f;

float Now() { return static_cast<float>(Time::time()); }
bool IsZero(Vector3 v) { return VectorXZ::Magnitude(v) < 1e-5f; }
}  // namespace

void Player::CheckAutoDefending() {
  Ball* b = ball();
  if (!team || !b || !team->isDefending()) return;
  if (team->tackleActive && b->isDribblingOrSkill())
    CheckAndStartTackling();
  else if (team->slidingActive && b->isFree() && !isGoalkeeper())
    CheckAndStartSliding();
}

void Player::CheckAndStartTackling() {
  Ball* b = ball();
  Player* owner = b ? b->owner() : nullptr;
  float now = Now();
  if (!b || !owner || owner == this || now < _tackle.tacklingTime + 1) return;
  // A keeper's own tackle belongs to his controller's saves.
  if (isGoalkeeper()) return;
  if (owner->bc && now < owner->bc->controlTime + 0.5f) return;
  if (!BallInViewArea(90, 5) || DistanceToBall() >= 1) return;
  if (team && team->isUserControl()) {
    StartTackling(false, false);
    return;
  }
  bool slide = owner->motor && owner->motor->sc.speed() > 2 && Random::Range(0, 100) < GetSlideRate();
  StartTackling(slide, true);
}

int Player::GetSlideRate() const {
  Ball* b = ball();
  Player* owner = b ? b->owner() : nullptr;
  if (owner && area() && owner->InArea(area()->gk)) return 10;
  if (stats.ycards > 0) return 20;
  if (owner && Geom::VectorAngle(owner->direction(), position() - owner->position()) < 100) return 30;
  return 20;
}

void Player::CheckAndStartSliding() {
  Ball* b = ball();
  if (!b || !team || !motor || Now() < team->lastSlidingTime + 3) return;
  Player* toucher = b->shot ? b->shot->lastTouched : nullptr;
  if (toucher && toucher->team == team) return;
  if (b->maxHeight() > 1 || b->height() > 1 || b->moveSpeedXZ() < 8 || !BallInViewArea(90, 10)) return;
  Vector3 move = b->moveDirectionXZ();
  Vector3 from = b->positionXZ() + move * 0.2f;
  if (Geom::VectorAngle(move, position() - from) > 90) return;
  Vector3 c = b->GetClosestPoint(position());
  float t = DistanceXZ(c) / std::max(motor->sc.maxSpeed, 0.1f) * b->moveSpeedXZ();
  float a = b->DistanceXZ(c);
  if (!(a < t && t < a + 2)) return;
  if (!b->GetMotionArea(0.25f, 4.5f).InArea(position()) || b->GetMotionArea(0.25f, 1.5f).InArea(position())) return;
  Area lane;
  lane.Create(b->positionXZ(), b->GetTakePoint(*this), 1.5f);
  for (Team* side : {team, team->rivalTeam}) {
    if (!side) continue;
    for (Player* p : side->players)
      if (p != this && p != b->owner() && lane.InArea(p->position())) return;
  }
  StartSliding();
}

void Player::StartSliding() {
  Ball* b = ball();
  if (!b || !motor) return;
  float now = Now();
  Vector3 take = b->GetTakePoint(*this);
  Player* owner = b->owner();
  _tackle.isFoulActive = false;
  _actionTime = _tackle.slidingTime = now;
  _tackle.isSlide = !(team && team->isAmateur()) && DistanceXZ(take) > 1.2f;
  _tackle.isFrontAttack = owner && Geom::VectorAngle(owner->direction(), position() - owner->position()) < 100;
  _tackle.onAction = [this] { OnTackling(); };
  _tackle.isGkAction = _tackle.isBallTouched = _tackle.isFoulChecked = false;
  if (animator)
    animator->SetTrigger(_tackle.isSlide ? std::string("Slide") : "Steal_" + std::to_string(Random::Range(1, 3)));
  motor->sc.SetSpeed(4);
  Vector3 d = VectorXZ::Normalize(take - position());
  StartMoving(IsZero(d) ? direction() : d, 3, 4);
  if (team) team->lastSlidingTime = now;
}

void Player::StartTackling(bool slide, bool foulActive) {
  Ball* b = ball();
  if (!b || !motor) return;
  float now = Now();
  Player* owner = b->owner();
  _tackle.isFoulActive = foulActive;
  _actionTime = _tackle.tacklingTime = now;
  _tackle.isSlide = slide;
  if (slide) _tackle.slidingTime = now;
  _tackle.isFrontAttack = owner && Geom::VectorAngle(owner->direction(), position() - owner->position()) < 100;
  _tackle.onAction = [this] { OnTackling(); };
  _tackle.isGkAction = _tackle.isBallTouched = _tackle.isFoulChecked = false;
  _skillEndTime = 0;
  if (animator) animator->SetTrigger(slide ? std::string("Slide") : "Steal_" + std::to_string(Random::Range(1, 3)));
  if (b->isDribblingOrSkill()) {
    bool running = owner && owner->motor && owner->motor->sc.speed() > 1;
    float speed = running ? 4 : 3;
    motor->sc.SetSpeed(speed);
    Vector3 d = VectorXZ::Normalize(b->GetTakePoint(*this) - position());
    StartMoving(IsZero(d) ? direction() : d, running ? 3.0f : 2.0f, speed);
  } else {
    motor->sc.SetSpeed(4);
    StartMoving(direction(), 3, 4);
  }
}

// The tackling body reaches the ball once: he wins it and its owner stumbles.
void Player::OnCheckFoul() {
  Ball* b = ball();
  if (!b || _tackle.isBallTouched || !b->isDribbling() || b->IsOwner(this)) return;
  if (DistanceToBallXZ() > kTackleTouch || b->height() > 0.5f) return;
  _tackle.isBallTouched = true;
  if (_tackle.onAction) _tackle.onAction();
}

void Player::OnTackling() {
  Ball* b = ball();
  if (!b || !team || !team->isDefending() || b->isHolding()) return;
  Player* owner = b->owner();
  if (owner && owner != this) owner->StartStumbling();
  OnTakeBall(BallState::Dribbling);
}
