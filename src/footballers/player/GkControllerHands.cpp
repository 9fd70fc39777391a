#include <algorithm>
#include <cmath>
#include <vector>

#include "footballers/BallController.h"
#include "footballers/CharacterMotor.h"
#include "footballers/input/InputManager.h"
#include "footballers/player/GkController.h"
#include "footballers/player/KickData.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "foundation/util/Utils.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/team/Team.h"
#include "platform/Animator.h"
#include "platform/Physics.h"
#include "platform/Time.h"

using namespace platform;

namespace {
float Now() { return static_cast<float>(Time::time()); }

// The computer's keeper kicks long after holding the ball this long (s); the user's after this
// long (s).
constexpr float kHoldTimeAI = 6;
constexpr float kHoldTimeUser = 8;
// The computer's keeper walks out while nearer his goal line than this (m); beyond it, this long
// after taking the ball (s) and with nobody this near (m), he throws or kicks.
constexpr float kWalkOutDistance = 12.5f;
constexpr float kReleaseWait = 2.5f;
constexpr float kFreeRadius = 4;
// Walking rates with the ball: the user's side in automatic touch control, everyone else.
constexpr float kAutoWalkRate = 0.6f;
constexpr float kWalkRate = 0.7f;
// He keeps this far inside his penalty area's bounding box with the ball (m).
constexpr float kHoldAreaShrink = 0.3f;
// The long kick: along his side's attacking direction, this far with this much scatter (m).
constexpr float kLongKickDistance = 50;
constexpr float kLongKickRadius = 15;
// The short throw's chance (percent), receivers' range (m), the room they need from rivals (m)
// and the corridor to them (m at the keeper, m at the receiver).
constexpr int kShortThrowChance = 60;
constexpr float kThrowMinDistance = 5;
constexpr float kThrowMaxDistance = 25;
constexpr float kThrowFreeRadius = 8;
constexpr float kThrowLaneStart = 2;
constexpr float kThrowLaneEnd = 6;
constexpr float kThrowViewAngle = 90;
// The long kick's sector in front of his goal: half-angle (degrees) and distances (m), and those
// of attack-and-defend games.
constexpr float kSectorAngle = 30;
constexpr float kSectorMin = 50;
constexpr float kSectorMax = 65;
constexpr float kSectorAngleAD = 25;
constexpr float kSectorMinAD = 30;
constexpr float kSectorMaxAD = 35;
// Kick speeds: a flat kick shorter than this is short (m; by hand the second), a flat throw
// longer than the third is lobbed (m). A short flat kick leaves at √(13 D + 64), a lob at 30°
// and other flat kicks at 9° with half the lift; passes leave at 6 to 22 m/s (a lob at 12 at
// least), kicks into space at 6 to 25 m/s (a lob at 12 at least).
constexpr float kShortKick = 24;
constexpr float kShortThrow = 15;
constexpr float kLobbedThrow = 20;
constexpr float kLobAngle = 30;
constexpr float kFlatAngle = 9;
constexpr float kFlatLift = 0.5f;
constexpr float kMinKickSpeed = 6;
constexpr float kMinLobSpeed = 12;
constexpr float kMaxPassSpeed = 22;
constexpr float kMaxKickSpeed = 25;
// The clips' moments when the ball leaves: a kick out of the hands, a short flat roll, a throw (s).
constexpr float kKickOutDelay = 0.8f;
constexpr float kRollDelay = 0.6f;
constexpr float kThrowDelay = 0.8f;
// After the release his own body lets the ball go, and he does not take a flat ball back (s).
constexpr float kReleaseClearTime = 0.3f;
// A kick out of the hands is struck at about knee height in front of him (m).
constexpr float kKickOutReach = 0.45f;
constexpr float kKickOutHeight = 0.45f;
// The user's keeper who leaves his area drops the ball this far ahead (m), at this speed (m/s)
// and elevation (degrees); it is not his to take for this long (s).
constexpr float kDropDistance = 5;
constexpr float kDropSpeed = 4;
constexpr float kDropAngle = 10;
constexpr float kDropControlTime = 0.25f;

float Gravity() { return std::fabs(Physics::gravity().y); }

// The speed of a kick at that elevation to land distance metres away, with that share of the lift.
float LoftedSpeed(float lift, float distance, float angle) {
  float s = std::sin(2 * angle * Deg2Rad);
  return s > 1e-5f ? std::sqrt(lift * Gravity() * std::max(distance, 0.0f) / s) : kMinKickSpeed;
}
}  // namespace

// ---- the ball in his hands ----

void GkController::OnHoldingAI() {
  Team* t = team();
  Goal* g = goal();
  if (!player || !t || !g) return;
  if (isReleasing()) {
    player->DoLocomotion(Vector3(0), 0, false);
    return;
  }
  if (player->holdingTime > kHoldTimeAI) {
    StartRelease(GetLongKick(player->directions().forward, kLongKickDistance, kLongKickRadius));
    return;
  }
  // A side that may not dribble still lets its keeper stand, and kick long in the end.
  if (!t->dribblingActive) {
    player->DoLocomotion(Vector3(0), 0, false);
    return;
  }
  float rate = player->isAutoControl() ? kAutoWalkRate : kWalkRate;
  Vector3 at = player->position();
  if (g->DistanceX(at) < kWalkOutDistance) {
    player->DoLocomotion(VectorXZ::Normalize(g->direction), rate, true);
  } else {
    player->DoLocomotion(Vector3(0), 0, false);
    float takenAt = bc() ? bc()->controlTime : 0;
    bool free = !t->ScanMyPlayers(at, kFreeRadius, player, nullptr) && !t->ScanRivalPlayers(at, kFreeRadius, nullptr, nullptr);
    if (Now() > takenAt + kReleaseWait && free) {
      StartRelease(GetThrowOrLongKick(kShortThrowChance));
      return;
    }
  }
  ClampToPenaltyArea(kHoldAreaShrink);
}

void GkController::OnHoldingUser() {
  Goal* g = goal();
  if (!player || !g) return;
  if (isReleasing()) {
    player->DoLocomotion(Vector3(0), 0, false);
    return;
  }
  if (player->holdingTime > kHoldTimeUser) {
    StartRelease(GetLongKick(player->directions().forward, kLongKickDistance, kLongKickRadius));
    return;
  }
  player->DoLocomotion(InputManager::GetDirection(), kWalkRate, true);
  Vector3 ahead = player->position() + player->direction();
  Pitch* field = pitch();
  if (g->outLArea.InArea(ahead) || g->outRArea.InArea(ahead))
    ClampToPenaltyArea(kHoldAreaShrink);
  else if (!player->InArea(g->penaltyArea) && field && field->gameArea.InArea(player->position()))
    DropBall();
}

// Out of his area he puts the ball down at his feet and goes on with it.
void GkController::DropBall() {
  Ball* b = ball();
  if (!b || !player) return;
  b->StartHit(player, kDropSpeed, kDropAngle, player->position() + player->direction() * kDropDistance);
  b->ApplyControlDuration(kDropControlTime);
}

// ---- the kicks out of his hands ----

std::shared_ptr<KickData> GkController::GetLongKick(Vector3 direction, float distance, float radius) const {
  Vector3 from = player ? player->position() : Vector3(0);
  Vector3 target = from + VectorXZ::Normalize(direction) * distance + VectorXZ::RandomDirection() * radius;
  return KickData::CreateShotData(player, true, ShotType::Normal, target);
}

std::shared_ptr<KickData> GkController::GetThrowOrLongKick(int shortPassProbability) const {
  Team* t = team();
  Goal* g = goal();
  if (!player || !t || !g) return GetLongKick(player ? player->direction() : Vector3(0, 0, 1), kLongKickDistance, 0);
  if (Game::isAttackAndDefend() || Utils::RandomPercent(static_cast<float>(shortPassProbability))) {
    Goal* rivalGoal = t->rivalGoal();
    std::vector<Player*> mates = t->SortMyPlayers(SortType::Position, rivalGoal ? rivalGoal->position : g->position, {player});
    for (Player* mate : mates) {
      float d = player->DistanceXZ(mate->position());
      if (d <= kThrowMinDistance || d >= kThrowMaxDistance || !player->PointInView(mate->position(), kThrowViewAngle))
        continue;
      if (t->ScanRivalPlayers(mate->position(), kThrowFreeRadius, nullptr, nullptr)) continue;
      Area lane;
      lane.Create(player->position(), mate->position(), kThrowLaneStart, kThrowLaneEnd);
      if (t->GetRivalPlayerCount(lane, nullptr) > 0) continue;
      return KickData::CreatePassData(player, false, PassType::Normal, mate, Vector3(0), 0);
    }
  }
  bool ad = Game::isAttackAndDefend();
  Vector3 target = Geom::RandomPoint(VectorXZ::XZ(g->position), VectorXZ::Normalize(g->direction),
                                     ad ? kSectorAngleAD : kSectorAngle, ad ? kSectorMinAD : kSectorMin,
                                     ad ? kSectorMaxAD : kSectorMax);
  return KickData::CreateShotData(player, true, ShotType::Normal, target);
}

void GkController::StartRelease(std::shared_ptr<KickData> kick) {
  if (!kick || !player || isReleasing()) return;
  float distance = kick->shotDistance();
  bool byHand = kick->isPass();
  if (byHand && !kick->isLob && distance > kLobbedThrow) kick->isLob = true;
  bool isShort = !kick->isLob && distance < (byHand ? kShortThrow : kShortKick);
  float speed, angle;
  if (isShort) {
    angle = 0;
    speed = std::sqrt(13 * distance + 64);
  } else if (kick->isLob) {
    angle = kLobAngle;
    speed = LoftedSpeed(1, distance, kLobAngle);
  } else {
    angle = kFlatAngle;
    speed = LoftedSpeed(kFlatLift, distance, kFlatAngle);
  }
  float maxSpeed = byHand ? kMaxPassSpeed : kMaxKickSpeed;
  speed = std::clamp(speed, kick->isLob ? kMinLobSpeed : kMinKickSpeed, maxSpeed);
  _releaseKick = std::move(kick);
  _releaseSpeed = speed;
  _releaseAngle = angle;
  _releaseByHand = byHand;
  const char* trigger = !byHand ? "Hand_3" : isShort ? "Hand_1" : "Hand_2";
  float delay = !byHand ? kKickOutDelay : isShort ? kRollDelay : kThrowDelay;
  if (player->motor) player->motor->Stop();
  if (animator) animator->SetTrigger(trigger);
  Game::StartDelayed(*this, [this] { DoRelease(); }, delay);
}

void GkController::DoRelease() {
  std::shared_ptr<KickData> kick = std::move(_releaseKick);
  _releaseKick = nullptr;
  Ball* b = ball();
  // A ball taken from him meanwhile is not his to kick.
  if (!kick || !b || !player || !b->IsOwner(player) || !b->isHolding()) return;
  if (Player* rival = player->rivalGoalkeeper(); rival && rival->gkc && rival->gkc->isReady) rival->gkc->EndReady();
  player->CollisionDisabled(kReleaseClearTime);
  if (_releaseByHand) {
    b->StartPass(*kick, _releaseSpeed, _releaseAngle, Limb::Hand);
  } else {
    Vector3 foot = player->position() + player->direction() * kKickOutReach;
    b->SetPosition({foot.x, kKickOutHeight, foot.z});
    b->StartShot(*kick, _releaseSpeed, _releaseAngle, Limb::Foot);
  }
  if (_releaseAngle < kLobAngle) b->ApplyControlDuration(kReleaseClearTime);
}
