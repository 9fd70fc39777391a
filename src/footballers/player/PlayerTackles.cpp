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
// The tackling body wins the ball within touch (m), below the touch height (m).
constexpr float kTackleTouch = 0.7f;
constexpr float kTackleTouchHeight = 0.5f;
// An automatic tackle: no sooner than the cooldown (s) after his last, not on an owner who took
// the ball within the settle time (s), on a ball in his view (degrees, m) and within reach (m).
constexpr float kTackleCooldown = 1;
constexpr float kOwnerSettleTime = 0.5f;
constexpr float kTackleViewAngle = 90;
constexpr float kTackleViewRange = 5;
constexpr float kTackleReach = 1;
// It may be a slide on an owner faster than this (m/s), by the slide rate (percent): on an
// owner in the keeper's area, for a booked tackler, from in front of the owner (within the
// angle, degrees, of his facing) and otherwise.
constexpr float kSlideOwnerSpeed = 2;
constexpr int kKeeperAreaSlideRate = 10;
constexpr int kBookedSlideRate = 20;
constexpr int kFrontSlideRate = 30;
constexpr int kSlideRate = 20;
constexpr float kFrontAttackAngle = 100;
// A slide to cut off a free ball: one a team no sooner than the gap (s) after its last; for a
// ball no higher than this (m) now and at its top, faster than this (m/s), in his view (degrees,
// m), whose way he stands ahead of (measured from a little behind the ball, m); he must reach
// its way within the slack (m) after it, inside its wide lane but not its narrow one (timing s,
// widths m), with no one else in a lane this wide to the ball.
constexpr float kTeamSlideGap = 3;
constexpr float kSlideBallHeight = 1;
constexpr float kSlideBallSpeed = 8;
constexpr float kSlideViewAngle = 90;
constexpr float kSlideViewRange = 10;
constexpr float kSlideBehindBall = 0.2f;
constexpr float kSlideTimingSlack = 2;
constexpr float kSlideLaneTiming = 0.25f;
constexpr float kSlideLaneWide = 4.5f;
constexpr float kSlideLaneNarrow = 1.5f;
constexpr float kSlideClearLane = 1.5f;
// The body action: a slide when the take point is farther than the reach (m, never on amateur);
// he moves the tackle distance at the tackle speed, or shorter and slower on a ball owner who
// is not running (no faster than this, m/s).
constexpr float kSlideReach = 1.2f;
constexpr float kTackleSpeed = 4;
constexpr float kTackleDistance = 3;
constexpr float kStandingTackleSpeed = 3;
constexpr float kStandingTackleDistance = 2;
constexpr float kRunningOwnerSpeed = 1;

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
  if (!b || !owner || owner == this || now < _tackle.tacklingTime + kTackleCooldown) return;
  // A keeper's own tackle belongs to his controller's saves.
  if (isGoalkeeper()) return;
  if (owner->bc && now < owner->bc->controlTime + kOwnerSettleTime) return;
  if (!BallInViewArea(kTackleViewAngle, kTackleViewRange) || DistanceToBall() >= kTackleReach) return;
  if (team && team->isUserControl()) {
    StartTackling(false, false);
    return;
  }
  bool slide = owner->motor && owner->motor->sc.speed() > kSlideOwnerSpeed && Random::Range(0, 100) < GetSlideRate();
  StartTackling(slide, true);
}

int Player::GetSlideRate() const {
  Ball* b = ball();
  Player* owner = b ? b->owner() : nullptr;
  if (owner && area() && owner->InArea(area()->gk)) return kKeeperAreaSlideRate;
  if (stats.ycards > 0) return kBookedSlideRate;
  if (owner && Geom::VectorAngle(owner->direction(), position() - owner->position()) < kFrontAttackAngle)
    return kFrontSlideRate;
  return kSlideRate;
}

void Player::CheckAndStartSliding() {
  Ball* b = ball();
  if (!b || !team || !motor || Now() < team->lastSlidingTime + kTeamSlideGap) return;
  Player* toucher = b->shot ? b->shot->lastTouched : nullptr;
  if (toucher && toucher->team == team) return;
  if (b->maxHeight() > kSlideBallHeight || b->height() > kSlideBallHeight || b->moveSpeedXZ() < kSlideBallSpeed ||
      !BallInViewArea(kSlideViewAngle, kSlideViewRange))
    return;
  Vector3 move = b->moveDirectionXZ();
  Vector3 from = b->positionXZ() + move * kSlideBehindBall;
  if (Geom::VectorAngle(move, position() - from) > 90) return;
  Vector3 c = b->GetClosestPoint(position());
  float t = DistanceXZ(c) / std::max(motor->sc.maxSpeed, 0.1f) * b->moveSpeedXZ();
  float a = b->DistanceXZ(c);
  if (!(a < t && t < a + kSlideTimingSlack)) return;
  if (!b->GetMotionArea(kSlideLaneTiming, kSlideLaneWide).InArea(position()) ||
      b->GetMotionArea(kSlideLaneTiming, kSlideLaneNarrow).InArea(position()))
    return;
  Area lane;
  lane.Create(b->positionXZ(), b->GetTakePoint(*this), kSlideClearLane);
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
  _tackle.isSlide = !(team && team->isAmateur()) && DistanceXZ(take) > kSlideReach;
  _tackle.isFrontAttack =
      owner && Geom::VectorAngle(owner->direction(), position() - owner->position()) < kFrontAttackAngle;
  _tackle.onAction = [this] { OnTackling(); };
  _tackle.isGkAction = _tackle.isBallTouched = _tackle.isFoulChecked = false;
  if (animator)
    animator->SetTrigger(_tackle.isSlide ? std::string("Slide") : "Steal_" + std::to_string(Random::Range(1, 3)));
  motor->sc.SetSpeed(kTackleSpeed);
  Vector3 d = VectorXZ::Normalize(take - position());
  StartMoving(IsZero(d) ? direction() : d, kTackleDistance, kTackleSpeed);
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
  _tackle.isFrontAttack =
      owner && Geom::VectorAngle(owner->direction(), position() - owner->position()) < kFrontAttackAngle;
  _tackle.onAction = [this] { OnTackling(); };
  _tackle.isGkAction = _tackle.isBallTouched = _tackle.isFoulChecked = false;
  _skillEndTime = 0;
  if (animator) animator->SetTrigger(slide ? std::string("Slide") : "Steal_" + std::to_string(Random::Range(1, 3)));
  if (b->isDribblingOrSkill()) {
    bool running = owner && owner->motor && owner->motor->sc.speed() > kRunningOwnerSpeed;
    float speed = running ? kTackleSpeed : kStandingTackleSpeed;
    motor->sc.SetSpeed(speed);
    Vector3 d = VectorXZ::Normalize(b->GetTakePoint(*this) - position());
    StartMoving(IsZero(d) ? direction() : d, running ? kTackleDistance : kStandingTackleDistance, speed);
  } else {
    motor->sc.SetSpeed(kTackleSpeed);
    StartMoving(direction(), kTackleDistance, kTackleSpeed);
  }
}

// The tackling body reaches the ball once: he wins it and its owner stumbles.
void Player::OnCheckFoul() {
  Ball* b = ball();
  if (!b || _tackle.isBallTouched || !b->isDribbling() || b->IsOwner(this)) return;
  if (DistanceToBallXZ() > kTackleTouch || b->height() > kTackleTouchHeight) return;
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
