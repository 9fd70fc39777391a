#include <algorithm>
#include <cmath>
#include <utility>

#include "footballers/BallController.h"
#include "footballers/CharacterMotor.h"
#include "footballers/player/GkController.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "foundation/util/Utils.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/stadium/CrowdSystem.h"
#include "match/team/Team.h"
#include "platform/Animator.h"
#include "platform/HumanBone.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"

using namespace platform;

namespace {
float Now() { return static_cast<float>(Time::time()); }

// The path is of no use below this height where it passes him (m).
constexpr float kMinControlHeight = -1;
// Outside a penalty kick he saves only a path this near (m) and at most this far above his reach.
constexpr float kMaxSaveDistance = 2.8f;
constexpr float kMaxSaveOverReach = 0.4f;
// A keeper standing by in a penalty reacts only to a ball this near (m).
constexpr float kStandByDistance = 1;
// How early he reacts: the difficulty's share of a second times his goalkeeping, never earlier
// than the share and never later than this (s); the lane is this wide (m).
constexpr float kMinTiming = 0.1f;
constexpr float kTimingLaneWidth = 2;
// A close fast shot: struck faster than this (m/s), reaching him within this time of the kick (s).
constexpr float kFastShotSpeed = 16;
constexpr float kCloseShotTime = 0.2f;
// A penalty kick's save counts this long after play resumed (s).
constexpr float kPenaltyTolerance = 0.5f;
// A good keeper (goalkeeping above this) gets up with a turn after a dive longer than this (m).
constexpr int kTurnUpGoalkeeping = 50;
constexpr float kTurnUpDistance = 2;
// The penalty dive's extra slide: how long (s) and how fast for "JumpB3" and the other long dives
// (m/s).
constexpr float kMotionTime = 0.5f;
constexpr float kMotionSpeedHigh = 2.5f;
constexpr float kMotionSpeed = 2;

// The contact: a soft ball he may gather (m/s, m), the angles off his body's up direction that
// make a back touch and a glancing touch (degrees), and the parry's speed range (m/s), elevation
// (degrees), spread (degrees), reach (m) and least angle off his goal line (degrees).
constexpr float kSoftBallSpeed = 15;
constexpr float kSoftBallSlowSpeed = 12;
constexpr float kSoftBallHeight = 1;
constexpr float kSoftBallNearDistance = 1.8f;
constexpr float kBackTouchAngle = 110;
constexpr float kGlancingAngle = 60;
constexpr float kGlancingSpeed = 15;
constexpr float kGlancingDistance = 1;
constexpr float kGlancingPercent = 40;
constexpr float kParryMinSpeed = 3;
constexpr float kParryMaxSpeed = 9;
constexpr float kParryAngle = 15;
constexpr int kParrySpread = 45;
constexpr float kParryReach = 10;
constexpr float kParryControlTime = 0.15f;
constexpr float kParryLeastOutAngle = 20;

// The dive at a dribbler's feet: the meeting point this near him (m), within the dribbler's run of
// this long (s); the dive turns this far off the dribbler's way (degrees); this near the ball he
// takes it at once (m).
constexpr float kTackleReach = 1.2f;
constexpr float kTackleTime = 0.25f;
constexpr float kTackleLaneWidth = 2;
constexpr float kTackleTurn = 20;
constexpr float kStealDistance = 0.5f;

// A dribbler's way: his speed controller's direction, else his facing.
Vector3 MoveDirectionOf(const Player& p) {
  Vector3 d = p.motor ? VectorXZ::Normalize(p.motor->sc.direction) : Vector3(0);
  return VectorXZ::Magnitude(d) < 1e-5f ? p.direction() : d;
}

// The way his spine points along his body, toward the chest, whether he stands, crouches or lies
// in a dive (the spine bone's own up axis points sideways in our rig); from the hips when the rig
// lacks a chest, his upright when it lacks those too.
Vector3 BodyUp(const Player& p) {
  const std::pair<HumanBone, HumanBone> spans[] = {{HumanBone::Spine, HumanBone::Chest},
                                                   {HumanBone::Hips, HumanBone::Spine}};
  for (auto [from, to] : spans) {
    Transform* a = p.GetBone(from);
    Transform* b = p.GetBone(to);
    if (!a || !b) continue;
    Vector3 up = b->position() - a->position();
    if (glm::length(up) > 1e-4f) return glm::normalize(up);
  }
  return p.transform().up();
}

// A parry's ground way turned so that it leaves the goal: a way into it is mirrored in the goal
// line, and one along the line is lifted off it by the least angle.
Vector3 ParryWayOut(Vector3 away, Vector3 out) {
  out = VectorXZ::Normalize(out);
  if (VectorXZ::Magnitude(out) < 1e-5f) return away;
  float along = glm::dot(away, out);
  if (along < 0) away -= 2 * along * out;
  float least = std::sin(glm::radians(kParryLeastOutAngle));
  if (std::fabs(along) >= least) return away;
  Vector3 across = VectorXZ::Normalize(away - glm::dot(away, out) * out);
  return across * std::cos(glm::radians(kParryLeastOutAngle)) + out * least;
}
}  // namespace

// ---- is the ball dangerous ----

bool GkController::CheckGoalPlanes(float maxFrontDistance, float maxSideDistance) {
  Ball* b = ball();
  Goal* g = goal();
  if (!b || !g) return false;
  TrajectoryPoint point;
  Vector3 crossing;
  bool counts = b->RaycastPlane(g->planeFront, point, crossing) && g->DistanceXZ(crossing) <= maxFrontDistance;
  if (!counts)
    counts = b->RaycastPlane(g->planeSide, point, crossing) && g->DistanceXZ(crossing) <= maxSideDistance;
  if (!counts) return false;
  crossing.y = std::max(crossing.y, b->radius);
  g_goalPoint = crossing;
  return true;
}

// ---- the save choice ----

bool GkController::IsParry(bool closeFastShot, float distance, float shotSpeed, int goalkeeping) {
  if (!closeFastShot) return false;
  if (distance <= 0.4f && shotSpeed >= 20) return true;
  int parryWeight = static_cast<int>(std::nearbyint(shotSpeed * 5));
  return Utils::RandomResult({goalkeeping, parryWeight}) == 1;
}

GkController::Save GkController::ChooseSave(const SaveCase& c) {
  auto low = [&c](int level) { return c.height < c.reach[static_cast<size_t>(level)]; };
  if (c.trickShot) {
    if (!c.penaltyKick) return {"JumpT1", false, true};
    return {c.distance > 2 && c.longTrickDive ? "JumpT2" : "JumpB1_1", false, true};
  }
  if (c.skillHit && c.distance < 0.6f && c.height > 1) return {"BlockOn3", false, true};
  bool holdable = c.canHold && !(c.freeKicks && c.speed > 18 && c.distance > 0.5f);
  if (c.distance < 0.4f) {
    if (c.parry || !holdable) {
      const char* name = low(0) ? "BlockOn1_1" : low(1) ? "BlockOn1_2" : low(2) ? "BlockOn2" : "BlockOn3";
      return {name, holdable, true};
    }
    const char* name = low(0)   ? "TakeBall1"
                       : low(1) ? "TakeBall2"
                       : low(2) ? "TakeBall3"
                       : low(3) ? "TakeBall4"
                       : low(4) ? "TakeBall5"
                                : "BlockOn3";
    return {name, holdable, false};
  }
  if (c.distance < 1 || c.goalkeeping < 40) {
    if (c.parry) return {low(0) ? "BlockSide1" : low(2) ? "BlockSide2" : "BlockOn3", holdable, true};
    return {low(0) ? "JumpA1" : low(1) ? "JumpA2_1" : low(2) ? "JumpA2_2" : "JumpA3", holdable, false};
  }
  if (c.parry) {
    if (c.distance > 1.5f) return {"BlockSide3", holdable, true};
    return {low(0) ? "BlockSide1" : low(2) ? "BlockSide2" : "BlockOn3", holdable, true};
  }
  if (low(0)) return {c.distance < 1.6f ? "JumpB1_1" : "JumpB1_2", holdable, false};
  return {low(1) ? "JumpB2_1" : low(2) ? "JumpB2_2" : "JumpB3", holdable, false};
}

void GkController::CheckAndStartAction() {
  Ball* b = ball();
  GameSystem* s = system();
  if (!b || !s || !player || !b->shot) return;
  TrajectoryPoint point;
  Vector3 control;
  if (!b->RaycastPlane(player->position(), point, control) || control.y < kMinControlHeight) return;
  Vector3 d = VectorXZ::Normalize(point.direction());
  float h = std::max(control.y, b->radius);
  control.y = 0;
  float dist = player->DistanceXZ(control);
  float top = bc() ? bc()->GetMaxReachHeight(4) : 0;
  bool penaltyKick = s->IsAction(kPenaltyTolerance, GameAction::Penalty);
  if (IsStandBy() && dist > kStandByDistance) return;
  if (!penaltyKick && (dist > kMaxSaveDistance || h > top + kMaxSaveOverReach)) return;
  g_controlPoint = control;
  bool trick = IsTrickShot();
  int gk = GetGoalkeeping();

  float dv = player->GetDifValue(0.2f, 0.3f);
  float timing = std::clamp(dv * static_cast<float>(gk) / 100, kMinTiming, std::max(dv, kMinTiming));
  g_area1 = b->GetTargetMoveArea(timing, kTimingLaneWidth, control);
  if (!(penaltyKick && trick) && !g_area1.InArea(control)) return;

  float speed = b->moveSpeed();
  std::string side = GetControlSide(-d, control);
  float shotSpeed = b->shot->shotSpeed;
  g_area2 = b->GetTargetShotArea(kCloseShotTime, kTimingLaneWidth, control);
  bool closeFastShot = shotSpeed > kFastShotSpeed && g_area2.InArea(control);
  bool parry = IsParry(closeFastShot, dist, shotSpeed, gk);
  bool shootout = s->isPenalties;
  bool canHold = (dist < 0.4f && h < top && !shootout && speed < 23 && !parry) ||
                 (dist <= 1 && !parry && !shootout && speed <= 20 && h <= top);

  SaveCase c;
  c.trickShot = trick;
  c.penaltyKick = penaltyKick;
  c.longTrickDive = trick && penaltyKick && Utils::RandomPercent(50);
  c.skillHit = b->shot->isSkillHit;
  c.parry = parry;
  c.canHold = canHold;
  c.freeKicks = Game::isFreeKicks();
  c.distance = dist;
  c.height = h;
  c.speed = speed;
  c.goalkeeping = gk;
  c.reach = ReachTops();
  Save save = ChooseSave(c);
  if (trick) {
    Log::Info("Gk->Trick Action");
    if (s->isPenaltyModeActive() && player->isUserControl() && VectorXZ::Magnitude(jumpDirection) >= 1e-5f) {
      Goal* g = goal();
      Vector3 ahead = g ? g->direction : player->direction();
      side = VectorXZ::SignedAngle(ahead, jumpDirection) < 0 ? "Left" : "Right";
    } else {
      // Beaten, he goes the wrong way: to the side of the point mirrored through him.
      Vector3 mirrored = player->position() + (player->position() - control);
      side = GetControlSide(-d, mirrored);
    }
  }
  StartAction(save.name + side, dist, save.holdable, save.closer, -d);
}

// ---- the save ----

void GkController::StartAction(const std::string& action, float distance, bool holdable, bool closerShot,
                               Vector3 lookDirection) {
  _actionTime = lastAnimTime = Now();
  isBallHoldable = holdable;
  actionDistance = distance;
  isBallTouched = false;
  isCloserShot = closerShot;
  actionPoint = player ? player->position() : Vector3(0);
  actionDirection = lookDirection;
  if (player) {
    if (VectorXZ::Magnitude(lookDirection) > 1e-5f) player->SetDirection(lookDirection);
    if (player->motor) player->motor->Stop();
  }
  EndCollisionSuppression();
  if (animator) {
    const PlayerAttributes* a = player ? player->attributes() : nullptr;
    int goalkeeping = a ? static_cast<int>(a->goalkeeping) : 0;
    animator->SetBool("TurnUp", goalkeeping > kTurnUpGoalkeeping && distance > kTurnUpDistance);
    animator->Play(action, kLayer);
  }
  OnActionStart(action);
}

void GkController::OnActionStart(const std::string& action) {
  GameSystem* s = system();
  if (!s || !player) return;
  bool longDive = action.find("JumpB2") != std::string::npos || action.find("JumpB3") != std::string::npos;
  if (s->isPenaltyModeActive() && !IsTrickShot() && longDive && player->RandomByDifficulty(10, 50)) {
    motionActive = true;
    motionEndTime = Now() + kMotionTime;
    motionSpeed = action.find("JumpB3") != std::string::npos ? kMotionSpeedHigh : kMotionSpeed;
    Log::Info("Motion->Started(" + action + ")");
  }
}

void GkController::OnMotion() {
  motionActive = Now() < motionEndTime;
  if (!motionActive || !player || !player->motor || !animator) return;
  Vector3 along = Vectors::Normalized(animator->velocity());
  player->motor->SetVelocity(along * motionSpeed);
}

// ---- the ball touches him ----

bool GkController::OnBallCollision() {
  Ball* b = ball();
  GameSystem* s = system();
  if (!b || !s || !player || isBallTouched || !IsGameContinue()) return false;
  isBallTouched = true;
  float speed = b->moveSpeed();
  bool soft = speed < kSoftBallSpeed && b->height() < kSoftBallHeight &&
              (speed < kSoftBallSlowSpeed || actionDistance < kSoftBallNearDistance);
  if (!s->isPenalties && !isBallHoldable && !isCloserShot && soft) {
    isBallHoldable = true;
    Log::Info("gk -> soft ball");
  }
  Transform* spine = player->GetBone(HumanBone::Spine);
  float a = spine ? Geom::VectorAngle(BodyUp(*player), b->position() - spine->position()) : 0;
  if (a > kBackTouchAngle) {
    Log::Info("gk -> back touch : " + std::to_string(a));
    return false;
  }
  if (a > kGlancingAngle && speed > kGlancingSpeed && actionDistance > kGlancingDistance &&
      Utils::RandomPercent(kGlancingPercent)) {
    Log::Info("gk -> touch");
    return false;
  }
  if (isBallHoldable) {
    player->OnTakeBall(BallState::Holding);
    return true;
  }
  Vector3 away = VectorXZ::Normalize(b->position() - actionPoint);
  // A ball right where he stood goes the way he faced.
  if (VectorXZ::Magnitude(away) < 1e-5f) away = VectorXZ::Normalize(actionDirection);
  if (VectorXZ::Magnitude(away) < 1e-5f) away = player->direction();
  away = Geom::RotateDirection(away, static_cast<float>(Random::Range(-kParrySpread, kParrySpread)));
  if (Goal* g = goal()) away = ParryWayOut(away, g->direction);
  if (CrowdSystem* crowd = Game::crowd.get()) crowd->CheckAndPlayReactionSound(10);
  b->StartHit(player, std::clamp(speed, kParryMinSpeed, kParryMaxSpeed), kParryAngle,
              b->position() + away * kParryReach);
  b->ApplyControlDuration(kParryControlTime);
  return true;
}

// ---- the dive at a dribbler's feet ----

bool GkController::CheckBallTackling(const Player& rival, Vector3& jumpPoint) const {
  jumpPoint = Vector3(0);
  Ball* b = ball();
  if (!b || !player) return false;
  Vector3 d = MoveDirectionOf(rival);
  Ray ray{b->position(), d};
  Plane plane = Plane::FromNormalAndPoint(-d, player->position());
  float enter = 0;
  if (!plane.Raycast(ray, enter)) return false;
  Vector3 hit = ray.GetPoint(enter);
  float moveSpeed = rival.motor ? rival.motor->moveSpeed() : 0;
  Area lane;
  lane.CreateByDir(b->position(), d, moveSpeed * kTackleTime, kTackleLaneWidth);
  if (player->Distance(hit) > kTackleReach || !lane.InArea(hit)) return false;
  jumpPoint = hit;
  return true;
}

void GkController::StartBallTackling(Vector3 target) {
  Ball* b = ball();
  if (!player || !b) return;
  if (player->DistanceXZ(target) <= kStealDistance) {
    StartBallTackling();
    return;
  }
  Player* owner = b->owner();
  Vector3 d = owner ? MoveDirectionOf(*owner) : -player->direction();
  std::string side = GetControlSide(-d, target);
  StartTackling("JumpB1_1" + side);
  player->SetDirection(Geom::RotateDirection(-d, side == "Left" ? -kTackleTurn : kTackleTurn));
}

void GkController::StartBallTackling() {
  StartTackling("StealBall");
  Ball* b = ball();
  if (player && b) player->LookAt(b->GetTakePoint(*player));
}

void GkController::StartTackling(const std::string& anim) {
  _actionTime = lastAnimTime = Now();
  isBallTouched = false;
  isBallHoldable = true;
  if (player && player->motor) player->motor->Stop();
  EndCollisionSuppression();
  if (animator) animator->Play(anim, kLayer);
}
