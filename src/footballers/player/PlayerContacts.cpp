// The ball meets his body: a keeper's save, a first touch that brings it under control, a knock
// on a rival's dribble, a tackle's hit or a plain deflection; and how a pushed ball is followed
// while he dribbles. Also the tackle and save counts.
#include "footballers/player/Player.h"

#include <algorithm>

#include "competitions/Points.h"
#include "footballers/BallController.h"
#include "footballers/CharacterLocomotion.h"
#include "footballers/CharacterMotor.h"
#include "footballers/input/InputManager.h"
#include "footballers/player/GkController.h"
#include "footballers/player/PlayerAI.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/ball/ShotInfo.h"
#include "match/field/Pitch.h"
#include "match/team/Team.h"
#include "platform/Time.h"

using namespace platform;

namespace {
// A tackle's and a slide's window (s): inside it a ball contact is the tackle's hit.
constexpr float kTackleWindow = 0.5f;
constexpr float kSlideWindow = 0.6f;
// Both bodies let the ball through this long (s) after a touch that moves it on.
constexpr float kContactOffTime = 0.2f;
// A first touch needs the ball within this view (degrees, m).
constexpr float kControlViewAngle = 90;
constexpr float kControlViewDistance = 10;
// A ball off the body is uncontrollable this long (s).
constexpr float kDeflectControlTime = 0.15f;
// Off a body a goal shot leaves no faster than this (m/s), any other ball no faster than the
// other limit.
constexpr float kShotDeflectLimit = 15;
constexpr float kDeflectLimit = 12;
// Off a wall player in the free-kick mode the ball rises by this (m/s) and leaves between the
// bounds (m/s) by its own speed.
constexpr float kWallLift = 4;
constexpr float kWallSpeedLeast = 5;
constexpr float kWallSpeedMost = 10;
// The push after a first touch turns at most this far (degrees) from his facing; a low ball at
// his feet (degrees, m) ends a push.
constexpr float kControlPushAngle = 60;
constexpr float kAtFeetViewAngle = 90;
constexpr float kAtFeetDistance = 0.6f;
// His body and the speed controller's way this far apart (degrees) make the first touch no push.
constexpr float kControlTurnLimit = 90;
// A knock on a rival's dribble: its speed bounds (m/s), from behind its fixed speed, its view
// (degrees) and the skin's bounce power.
constexpr float kKnockSpeedLeast = 8;
constexpr float kKnockSpeedMost = 10;
constexpr float kKnockFromBehindSpeed = 7.5f;
constexpr float kKnockViewAngle = 90;
constexpr float kKnockBounce = 15;
// A push aims this far (m) ahead of the ball.
constexpr float kPushAim = 5;
// A tackle of his own this recent (s) makes the owner's loss his tackle.
constexpr float kTackleCredit = 2.5f;
// Following a push: he turns back onto a ball this near (m), turns with it this near, renews a
// spent one this near; the pending turn fires after its delay (s); a way this far (degrees) off
// the last one or the ball's is a new one; he moves above this speed (m/s).
constexpr float kTurnBackDistance = 0.8f;
constexpr float kTurnDistance = 0.8f;
constexpr float kRenewDistance = 0.6f;
constexpr float kTurnDelay = 0.02f;
constexpr float kNewWayAngle = 10;
constexpr float kMovingSpeed = 1;
// The pushed ball is never nearer his centre than this (m) while lower than reach band 3.
constexpr float kBodyRadius = 0.3f;
constexpr int kBodyReach = 3;
// A computer dribbler keeps the ball this far (m) inside the pitch's box.
constexpr float kPitchInset = 0.05f;
// Slower than this (m/s) he is sped up to it to turn more than the angle (degrees).
constexpr float kTurnLeastSpeed = 3.5f;
constexpr float kTurnSpeedAngle = 45;

float Now() { return static_cast<float>(Time::time()); }
bool IsZero(Vector3 v) { return VectorXZ::Magnitude(v) < 1e-5f; }
}  // namespace

void Player::OnBallCollision() {
  float now = Now();
  _ballCollisionTime = now;
  Ball* b = ball();
  GameSystem* s = system();
  if (!b || isCollisionDisabled() || isCollisionNotifyDisabled()) return;
  bool inTackle = _tacklingTime > 0 && now < _tacklingTime + kTackleWindow;
  bool inSlide = _slidingTime > 0 && now < _slidingTime + kSlideWindow;
  if (isGkActioning() && !inTackle) {
    OnBallCollisionGK();
    return;
  }
  if (!s || s->isGameStop() || s->isShootoutModeActive()) {
    OnBallCollisionFree();
    return;
  }
  if (!inTackle && !inSlide) {
    bool firstTouch = isBallFree() && b->isControllable() && !isShoting() &&
                      BallInViewArea(kControlViewAngle, kControlViewDistance);
    if (firstTouch || (isDribbling() && bc && bc->ballMotionActive)) {
      CollisionDisabled(kContactOffTime);
      OnBallControl();
    } else if (b->isDribbling() && !b->IsOwner(this)) {
      OnBallCollisionDribbling();
    } else if (b->isFree() || b->isShoting()) {
      OnBallCollisionFree();
    }
    return;
  }
  Player* owner = b->owner();
  if (b->isDribbling() && owner && owner != this) owner->CollisionDisabled(kContactOffTime);
  if (_isBallTouched) return;
  _isBallTouched = true;
  if (team && team->isDefending() && !b->isHolding() && _onAction) _onAction();
}

// A save action's contact is his controller's: it catches or parries the ball, or lets it
// deflect off him.
void Player::OnBallCollisionGK() {
  if (!gkc || gkc->isBallTouched || !gkc->IsGameContinue()) {
    OnBallCollisionFree();
    return;
  }
  UpdateGkSaveStats();
  if (!gkc->OnBallCollision()) OnBallCollisionFree();
}

void Player::OnBallCollisionFree() {
  Ball* b = ball();
  if (!b) return;
  Vector3 v = b->bodyVelocity();
  float s = glm::length(v);
  if (Game::isFreeKicks() && isWallPlayer()) {
    v += Vector3(0, kWallLift, 0);
    float limit = std::clamp(s, kWallSpeedLeast, kWallSpeedMost);
    if (glm::length(v) > limit) v = glm::normalize(v) * limit;
  } else {
    float limit = b->shot && b->shot->shotType == ShotType::Goal ? kShotDeflectLimit : kDeflectLimit;
    if (s > limit) v *= limit / s;
  }
  b->SetBodyVelocity(v);
  b->autoSimulate = true;
  b->ApplyControlDuration(kDeflectControlTime);
}

void Player::OnBallControl() {
  Ball* b = ball();
  if (!b || !bc) return;
  bool caughtFlick = b->shot && b->shot->isSkillHit && b->shot->owner == this && b->height() > bc->GetMaxReachHeight(1);
  if (caughtFlick && bc->ballMotionActive) bc->EndBallMotion();
  if (!isDribbling()) {
    OnTakeBall(BallState::Dribbling);
    if (team && !team->isUserControl()) {
      _controlAndShotActive = true;
      OnDribblingAI(false);
      _controlAndShotActive = false;
    }
    if (caughtFlick || isShoting() || !motor) return;
    if (Geom::VectorAngle(direction(), motor->sc.direction) >= kControlTurnLimit) return;
    if (!bc->isBodyControlling() && !(b->height() > bc->GetMaxReachHeight(0))) return;
    bc->StartControlBallMotion(kControlPushAngle, motor->sc.direction);
    return;
  }
  if (!bc->ballMotionActive || caughtFlick) return;
  if (b->height() > bc->GetMaxReachHeight(0))
    bc->StartControlBallMotion(kControlPushAngle, GetTargetDirection(false));
  else if (BallInViewArea(kAtFeetViewAngle, kAtFeetDistance))
    bc->EndBallMotion();
}

void Player::OnBallCollisionDribbling() {
  Ball* b = ball();
  Player* owner = b ? b->owner() : nullptr;
  if (!owner || owner == this || !owner->bc) return;
  Vector3 v = b->bodyVelocity();
  float speed = std::clamp(glm::length(v), kKnockSpeedLeast, kKnockSpeedMost);
  Vector3 away = VectorXZ::Normalize(b->positionXZ() - position());
  Vector3 d = VectorXZ::Normalize(VectorXZ::Normalize(v) + away);
  if (IsZero(d)) d = IsZero(away) ? direction() : away;
  if (!PointInView(b->position(), kKnockViewAngle)) speed = kKnockFromBehindSpeed;
  CollisionDisabled(kContactOffTime);
  owner->CollisionDisabled(kContactOffTime);
  owner->CancelSkill();
  owner->bc->StartBallMotion(speed, 0, b->position() + d * kPushAim);
  b->ApplyBounce(kKnockBounce);
}

void Player::UpdateGkSaveStats() {
  Ball* b = ball();
  if (b && b->shot && b->shot->shotType == ShotType::Goal) ++stats.saves;
}

void Player::UpdateTakeStats() {
  Ball* b = ball();
  if (!b || !team || !team->isDefending()) return;
  bool recentTackle = _tacklingTime > 0 && Now() < _tacklingTime + kTackleCredit;
  if (!b->isDribblingOrSkill() && !b->isShoting() && !recentTackle) return;
  ++stats.tackles;
  if (Player* owner = b->owner(); owner && owner != this) ++owner->stats.losses;
  GameSystem* s = system();
  if (s && team->isUserTeam()) s->AddXP(Points::Tackle);
}

Vector3 Player::GetTargetDirection(bool firstControl) {
  Vector3 d{0};
  if (isUserControl()) {
    d = InputManager::GetDirection();
  } else if (firstControl && ai) {
    Area area;
    float length = 0, width = 0;
    d = ai->GetDribblingDirection(GetAttackDirection(), direction(), GetDifValue(70, 90), area, length, width);
  } else {
    d = _targetAIdirection;
  }
  return IsZero(d) ? direction() : d;
}

Vector3 Player::OnBallMotion(Vector3 moveDirection) {
  Ball* b = ball();
  if (!b || !bc || !motor) return moveDirection;
  float e = DistanceToBallXZ();
  Vector3 vb = b->GetVelocityXZ();
  bool moving = !IsZero(moveDirection) && motor->sc.speed() > kMovingSpeed;
  float turn = IsZero(moveDirection) || IsZero(direction()) ? 0 : Geom::VectorAngle(moveDirection, direction());
  float fwd = motor->turnFwdAngle, back = motor->turnBackAngle;
  if (bc->ballMotionActive) FollowPush(moveDirection, e, glm::length(vb), moving, turn, fwd, back);
  if (bc->ballMotionActive && e < kBodyRadius && bc->LessMaxReachHeight(b->height(), kBodyReach)) {
    Vector3 travel = VectorXZ::Normalize(vb);
    Vector3 c1{0}, c2{0};
    Vector3 at = b->positionXZ();
    if (Geom::SegmentCircleIntersection(at + travel * 2.0f, at, position(), kBodyRadius, c1, c2) == 2)
      b->SetPosition(Vector3(c2.x, b->height(), c2.z));
  }
  Pitch* p = pitch();
  if (!isUserControl() && !isActioning() && p && p->gameArea.InArea(position())) {
    Vector3 kept = p->gameArea.Clamp(b->position(), -kPitchInset);
    b->SetPosition(Vector3(kept.x, b->height(), kept.z));
  }
  Vector3 direction = moveDirection;
  if (bc->ballMotionActive && !_isTurning) direction = ballMotionDirection();
  if (motor->sc.speed() < kTurnLeastSpeed && !IsZero(direction) &&
      Geom::VectorAngle(direction, this->direction()) > kTurnSpeedAngle && locomotion)
    locomotion->SetSpeed(kTurnLeastSpeed);
  return direction;
}

// The rules of a running push, first matching: turn back onto a near ball, fire a pending turn,
// note a turn, renew or end a spent push.
void Player::FollowPush(Vector3 moveDirection, float e, float ballSpeed, bool moving, float turn, float fwd,
                        float back) {
  float now = Now();
  if (e < kTurnBackDistance && turn > back) {
    _isTurning = false;
    bc->EndBallMotion();
  } else if (_isTurning) {
    if (now > _turningTime) {
      _isTurning = false;
      if (moving) bc->StartTurnBallMotion(_lastMovDir, _turnAngle);
    }
  } else if (moving && e < kTurnDistance && turn > fwd) {
    Ball* b = ball();
    bool spent = bc->ballMotionEndSpeed > ballSpeed;
    bool newWay = Geom::VectorAngle(moveDirection, _lastMovDir) > kNewWayAngle ||
                  (b && Geom::VectorAngle(moveDirection, b->moveDirectionXZ()) > kNewWayAngle);
    if (spent || newWay) {
      _isTurning = true;
      _turnAngle = turn;
      _turningTime = now + kTurnDelay;
    }
    _lastMovDir = moveDirection;
  } else if (e < kRenewDistance && bc->ballMotionEndSpeed > ballSpeed) {
    if (moving && turn < fwd)
      bc->StartTurnBallMotion(moveDirection, turn);
    else
      bc->EndBallMotion();
  }
  if (!bc->ballMotionActive) _isTurning = false;
}

void Player::CancelSkill() { _skillEndTime = 0; }
