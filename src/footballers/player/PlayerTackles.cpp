// Tackles and slides: when a defender starts one, the body action, the foul check while it
// lasts, and what the ball meeting the tackler does.
#include "footballers/player/Player.h"

#include <algorithm>
#include <string>

#include "data/players/PlayerData.h"
#include "footballers/BallController.h"
#include "footballers/CharacterMotor.h"
#include "footballers/player/GkController.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "foundation/util/Utils.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/ball/ShotInfo.h"
#include "match/field/AreaData.h"
#include "match/field/Goal.h"
#include "match/team/Team.h"
#include "platform/Log.h"
#include "platform/Animator.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "ui/InjuryHUD.h"

using namespace platform;

namespace {
// A keeper tackles a dribbler within this reach (m) of the ball in his penalty area; he steals
// it at his feet within the steal reach (m) from an owner slower than this (m/s).
constexpr float kGkTackleReach = 3;
constexpr float kGkStealReach = 1;
constexpr float kGkStealOwnerSpeed = 2;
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
// A slide toward his own goal from this near its centre (m) that would end this near it (m) is a
// standing tackle instead.
constexpr float kOwnGoalSlideRange = 15;
constexpr float kOwnGoalSlideMouth = 4;
// The foul check: contact radii (m) of the feet with the ball and of spines and feet between the
// two bodies. An owner this slow (m/s) who has held the ball still longer than this (s) just
// stumbles.
constexpr float kBallContactRadius = 0.2f;
constexpr float kBodyContactRadius = 0.2f;
constexpr float kFootContactRadius = 0.2f;
constexpr float kStillOwnerSpeed = 1;
constexpr float kStillOwnerTime = 4;
// A tackling body that reaches a dribbled ball this near (m) and low (m) touches it, whatever
// his colliders made of it.
constexpr float kTackleTouch = 0.7f;
constexpr float kTackleTouchHeight = 0.5f;
// Foul chances in percent: a slide from in front and from behind, a standing tackle from behind
// on an owner in the tackler's penalty area and elsewhere.
constexpr int kFrontSlideFoul = 60;
constexpr int kBackSlideFoul = 80;
constexpr int kBoxTackleFoul = 5;
constexpr int kTackleFoul = 10;
// The injury weight against the victim's blows this match times his appearances plus one.
constexpr int kInjuryCounterWeight = 120;
// The ball meeting a tackler: near the owner within the reach (m) below the height (m); keeps it
// by chance on amateur and otherwise (percent); a standing tackler takes a ball slower than this
// (m/s); the tackler runs on this far (m); a dribbled ball is hit this fast (m/s), at this angle
// (degrees) toward this far ahead (m), uncontrollable this long (s), both bodies letting it
// through that long (s); a loose ball is pushed on by this speed (m/s).
constexpr float kNearOwnerReach = 1;
constexpr float kNearOwnerHeight = 2;
constexpr int kAmateurKeepChance = 55;
constexpr int kKeepChance = 15;
constexpr float kTakeBallSpeed = 3;
constexpr float kRunOnDistance = 6;
constexpr float kTackleHitSpeed = 9;
constexpr float kTackleHitAngle = 10;
constexpr float kTackleHitAhead = 5;
constexpr float kTackleHitControl = 0.15f;
constexpr float kTackleContactOff = 0.2f;
constexpr float kTacklePush = 10;
// A keeper's steal makes the former owner stumble within this reach (m).
constexpr float kGkStealStumbleReach = 1;

float Now() { return static_cast<float>(Time::time()); }
bool IsZero(Vector3 v) { return VectorXZ::Magnitude(v) < 1e-5f; }

// The tackler lies within the front angle of the owner's facing.
bool InFrontOf(const Player& tackler, const Player* owner) {
  return owner && owner->PointInView(tackler.position(), kFrontAttackAngle);
}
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
  if (!b || !owner || owner == this || now < _tacklingTime + kTackleCooldown) return;
  if (!isGoalkeeper() && owner->bc && now < owner->bc->controlTime + kOwnerSettleTime) return;
  if (!BallInViewArea(kTackleViewAngle, kTackleViewRange)) return;
  if (isGoalkeeper()) {
    Goal* own = goal();
    if (own && DistanceToBall() < kGkTackleReach && own->penaltyArea.InArea(b->position())) StartGkTackling();
    return;
  }
  if (DistanceToBall() >= kTackleReach) return;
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
  if (InFrontOf(*this, owner)) return kFrontSlideRate;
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
  platform::Log::Info("P->StartSliding()");
  StartSliding();
}

void Player::StartSliding() {
  Ball* b = ball();
  if (!b || !motor) return;
  float now = Now();
  Vector3 take = b->GetTakePoint(*this);
  Vector3 dir = take - position();
  dir = glm::length(dir) < 1e-5f ? Vector3(0) : glm::normalize(dir);
  _isFoulActive = false;
  _actionTime = _slidingTime = now;
  _isSlide = !(team && team->isComputerTeam() && team->isAmateur()) && DistanceXZ(take) > kSlideReach;
  _isFrontAttack = InFrontOf(*this, b->owner());
  OnStartAction([this] { OnTackling(); }, false);
  if (_isSlide && SlidesIntoOwnGoal(dir)) _isSlide = false;
  if (animator)
    animator->SetTrigger(_isSlide ? std::string("Slide") : "Steal_" + std::to_string(Random::Range(1, 3)));
  motor->sc.SetSpeed(kTackleSpeed);
  Vector3 way = VectorXZ::Normalize(dir);
  StartMoving(IsZero(way) ? direction() : way, kTackleDistance, kTackleSpeed);
  if (team) team->lastSlidingTime = now;
}

// A slide from near his own goal along dir that would meet its front near the goal's centre.
bool Player::SlidesIntoOwnGoal(Vector3 dir) const {
  Goal* own = goal();
  if (!own || IsZero(dir) || own->Distance(position()) >= kOwnGoalSlideRange) return false;
  Vector3 hit{0};
  return own->RaycastFrontPlane(position(), dir, hit) && VectorXZ::Distance(hit, own->position) < kOwnGoalSlideMouth;
}

void Player::StartTackling(bool slide, bool foulActive) {
  Ball* b = ball();
  if (!b || !motor) return;
  float now = Now();
  Player* owner = b->owner();
  _isFoulActive = foulActive;
  _actionTime = _tacklingTime = now;
  _isSlide = slide;
  if (slide) _slidingTime = now;
  _isFrontAttack = InFrontOf(*this, owner);
  OnStartAction([this] { OnTackling(); }, false);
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

void Player::OnStartAction(std::function<void()> action, bool gkAction) {
  _onAction = std::move(action);
  _isGkAction = gkAction;
  _isBallTouched = false;
  _isFoulChecked = false;
}

void Player::StartGkTackling() {
  Ball* b = ball();
  Player* owner = b ? b->owner() : nullptr;
  if (!b || !gkc) return;
  auto setUp = [this] {
    _isFoulActive = false;
    _tacklingTime = Now();
    _movePoint = position();
    _moveDirection = direction();
    OnStartAction([this] { OnGkTackling(); }, true);
  };
  bool slowOwner = !owner || !owner->motor || owner->motor->moveSpeed() < kGkStealOwnerSpeed;
  if (DistanceToBall() < kGkStealReach && slowOwner) {
    setUp();
    gkc->StartBallTackling();
    return;
  }
  Vector3 jump{0};
  if (owner && gkc->CheckBallTackling(*owner, jump)) {
    setUp();
    gkc->StartBallTackling(jump);
  }
}

void Player::OnGkTackling() {
  Ball* b = ball();
  Player* owner = b ? b->owner() : nullptr;
  OnTakeBall(BallState::Holding);
  if (owner && owner != this && b && glm::length(owner->position() - b->position()) < kGkStealStumbleReach)
    owner->StartStumbling();
}

void Player::OnCheckFoul() {
  Ball* b = ball();
  Player* owner = b ? b->owner() : nullptr;
  if (!b || _isBallTouched || _isFoulChecked || _isGkAction || !team || team->isAttacking()) return;
  if (!owner || owner == this || owner->team == team) return;
  // The body reaching a dribbled ball touches it, as the tackle's first ball contact.
  if (b->isDribbling() && DistanceToBallXZ() <= kTackleTouch && b->height() <= kTackleTouchHeight) {
    _isBallTouched = true;
    if (_onAction) _onAction();
    return;
  }
  if (CheckBallContact(kBallContactRadius) || !CheckPlayerContact(*owner, kBodyContactRadius, kFootContactRadius))
    return;
  _isFoulChecked = true;
  OnFoulContact(*owner);
}

// The tackler met the owner's body before the ball: a stumble of an owner standing on the ball,
// else perhaps a foul, an injury and a fall.
void Player::OnFoulContact(Player& owner) {
  bool stillOwner = (!owner.motor || owner.motor->moveSpeed() < kStillOwnerSpeed) &&
                    owner.staticDribblingTime > kStillOwnerTime;
  if (stillOwner) {
    owner.StartStumbling();
    return;
  }
  GameSystem* s = system();
  if (!s || !s->foulsActive || !_isFoulActive) {
    if (_isSlide) owner.StartStumbling();
    return;
  }
  int chance = 0;
  FoulType type = FoulType::Mild;
  if (_isSlide) {
    chance = _isFrontAttack ? kFrontSlideFoul : kBackSlideFoul;
    type = _isFrontAttack ? FoulType::Normal : FoulType::Hard;
  } else if (!_isFrontAttack) {
    Goal* own = goal();
    chance = own && own->penaltyArea.InArea(owner.position()) ? kBoxTackleFoul : kTackleFoul;
  }
  if (chance == 0) return;
  if (!Utils::RandomPercent(static_cast<float>(chance))) {
    if (_isSlide) owner.StartStumbling();
    return;
  }
  s->CreateFoulEvent(this, &owner, type);
  if (Game::isMatch() && !owner.injury) {
    int apps = owner.data() ? owner.data()->GetTotalApps() : 0;
    if (Utils::RandomResult({owner.stats.receivedBlows * (apps + 1), kInjuryCounterWeight}) == 0) {
      owner.OnInjury(type);
      if (InjuryHUD* hud = InjuryHUD::current) hud->Show(owner);
    }
  }
  if (_isSlide || owner.injury) owner.StartFalling();
  else owner.StartStumbling();
}

void Player::OnTackling() {
  Ball* b = ball();
  Player* owner = b ? b->owner() : nullptr;
  if (!b || !team || !team->isDefending() || b->isHolding()) return;
  bool rival = owner && owner != this;
  bool near = rival && owner->BallInArea(kNearOwnerReach, kNearOwnerHeight);
  bool contact = rival && CheckPlayerContact(*owner, kBodyContactRadius, kFootContactRadius);
  if (near && b->isDribbling()) {
    bool keep = RandomByDifficulty(kAmateurKeepChance, kKeepChance);
    if (keep) {
      if (contact) owner->StartStumbling();
      StartMoving(direction(), kRunOnDistance, 0);
      OnBallCollisionDribbling();
      return;
    }
    owner->StartStumbling();
  } else if (rival && (contact || near)) {
    owner->StartStumbling();
  }
  if (!_isSlide && b->isControllable() && (b->moveSpeed() < kTakeBallSpeed || !near)) {
    OnTakeBall(BallState::Dribbling);
    return;
  }
  StartMoving(direction(), kRunOnDistance, 0);
  if (b->isDribbling()) {
    CollisionDisabled(kTackleContactOff);
    if (rival) owner->CollisionDisabled(kTackleContactOff);
    b->StartHit(this, kTackleHitSpeed, kTackleHitAngle, b->position() + direction() * kTackleHitAhead);
    b->ApplyControlDuration(kTackleHitControl);
  } else {
    b->SetBodyVelocity(b->bodyVelocity() + direction() * kTacklePush);
    OnBallCollisionFree();
  }
}
