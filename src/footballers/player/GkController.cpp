#include "footballers/player/GkController.h"

#include <cmath>

#include "footballers/BallController.h"
#include "footballers/CharacterMotor.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/team/Team.h"
#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/Time.h"

using namespace platform;

namespace {
// A save or tackle counts as under way at least this long, and at most this long while the
// keeper's layer still shows it (s).
constexpr float kMinActionTime = 0.25f;
constexpr float kMaxActionTime = 3.5f;
// He acts only on a free ball faster than this (m/s), this near his goal's centre (m), while he
// stands in his penalty area or this close to its edge (m).
constexpr float kSaveMinSpeed = 6;
constexpr float kSaveMaxGoalDistance = 30;
constexpr float kSaveAreaMargin = 0.3f;
// The ball's path counts when it crosses the goal's front plane this near the centre, or its
// side plane (across the goal mouth) this near.
constexpr float kMaxFrontDistance = 6;
constexpr float kMaxSideDistance = 4.5f;
// During a save he stays this far inside his penalty area's bounding box (m).
constexpr float kSaveAreaShrink = 0.15f;
// After touching it he gathers a ball slower and lower than these (m/s, m) lying in the lane
// ahead of him, this long and wide (m).
constexpr float kGatherSpeed = 5;
constexpr float kGatherHeight = 0.8f;
constexpr float kGatherLength = 0.8f;
constexpr float kGatherWidth = 2;

float Now() { return static_cast<float>(Time::time()); }

// The transitions of a long dive into the turn-up, which still count as the dive.
constexpr const char* kTurnUpTransitions[] = {
    "JumpA3Left -> TurnUpL",  "JumpB2_1Left -> TurnUpL",  "JumpB2_2Left -> TurnUpL",  "JumpB3Left -> TurnUpL",
    "JumpA3Right -> TurnUpR", "JumpB2_1Right -> TurnUpR", "JumpB2_2Right -> TurnUpR", "JumpB3Right -> TurnUpR"};
}  // namespace

void GkController::OnCreate() {
  player = GetComponent<Player>();
  animator = GetComponent<Animator>();
}

// ---- the match and his side ----

Ball* GkController::ball() const { return Game::ball.get(); }
Pitch* GkController::pitch() const { return Game::pitch.get(); }
GameSystem* GkController::system() const { return Game::system.get(); }
Team* GkController::team() const { return player ? player->team : nullptr; }
Goal* GkController::goal() const { return team() ? team()->goal : nullptr; }
PositionManager* GkController::pm() const { return team() ? team()->pm : nullptr; }
BallController* GkController::bc() const { return player ? player->bc : nullptr; }
AreaData* GkController::area() const { return team() ? team()->area : nullptr; }

std::array<float, 5> GkController::ReachTops() const {
  std::array<float, 5> tops{};
  BallController* c = bc();
  for (int i = 0; i < 5; ++i) tops[i] = c ? c->GetMaxReachHeight(i) : 0;
  return tops;
}

bool GkController::LessReach(float height, int level) const { return bc() && bc()->LessMaxReachHeight(height, level); }

// ---- state ----

bool GkController::isActioning() const {
  if (_actionTime <= 0) return false;
  float since = Now() - _actionTime;
  if (since < kMinActionTime) return true;
  if (since >= kMaxActionTime || !animator || animator->layerCount() <= kLayer) return false;
  if (!animator->IsInTransition(kLayer)) return !animator->GetCurrentStateInfo(kLayer).IsName("Idle");
  // Leaving "Idle" for a save counts; going back only through a turn-up.
  return animator->GetCurrentStateInfo(kLayer).IsName("Idle") || InTurnUpTransition();
}

bool GkController::InTurnUpTransition() const {
  if (!animator || animator->layerCount() <= kLayer || !animator->IsInTransition(kLayer)) return false;
  AnimatorTransitionInfo t = animator->GetTransitionInfo(kLayer);
  for (const char* name : kTurnUpTransitions)
    if (t.IsName(name)) return true;
  return false;
}

bool GkController::IsGameContinue() const {
  GameSystem* s = system();
  if (!s) return false;
  if (s->isShootoutModeActive()) return s->isGameContinue() && s->isShootoutContinues();
  return s->isGameContinue();
}

bool GkController::IsBackPass() const {
  Ball* b = ball();
  return b && b->shot && team() && team()->isAttacking() && b->shot->passPlayer == player;
}

int GkController::GetGoalkeeping() const {
  const PlayerAttributes* a = player ? player->attributes() : nullptr;
  if (!a || !player) return 0;
  return static_cast<int>(std::nearbyint(static_cast<float>(a->goalkeeping) * player->GetDifValue(0.85f, 1.0f)));
}

bool GkController::IsStandBy() const {
  GameSystem* s = system();
  return s && s->isPenaltyModeActive() && player && player->isUserControl() &&
         VectorXZ::Magnitude(jumpDirection) < 1e-5f;
}

bool GkController::IsTrickShot() const {
  Ball* b = ball();
  GameSystem* s = system();
  if (!b || !b->shot || !player) return false;
  if (!(s && s->isPenaltyModeActive() && player->isUserControl())) return b->shot->isTrickShot;
  if (VectorXZ::Magnitude(jumpDirection) < 1e-5f) return false;
  Goal* g = goal();
  Vector3 crossing;
  // A kick that never meets the goal line cannot beat him.
  if (!g || !g->RaycastFrontPlane(b->shot->positionXZ, b->shot->shotDirectionXZ, crossing)) return false;
  return VectorXZ::Angle(crossing - g->position, jumpDirection) > 90;
}

std::string GkController::GetControlSide(Vector3 lookDirection, Vector3 controlPoint) const {
  Vector3 from = player ? player->position() : Vector3(0);
  return VectorXZ::SignedAngle(lookDirection, controlPoint - from) < 0 ? "Left" : "Right";
}

void GkController::EndCollisionSuppression() const {
  if (!player) return;
  player->CollisionDisabled(-1);
  player->CollisionNotifyDisabled(-1);
}

void GkController::ClampToPenaltyArea(float shrink) const {
  Goal* g = goal();
  if (!g || !player) return;
  player->SetPosition(g->penaltyArea.Clamp(player->position(), -shrink));
}

// ---- the frame ----

void GkController::Loop() {
  Ball* b = ball();
  Goal* g = goal();
  if (!b || !g || !player) return;
  bool inArea = player->InArea(g->penaltyArea) || g->penaltyArea.InArea(player->position(), kSaveAreaMargin);
  bool dangerous = IsGameContinue() && b->isFree() && b->moveSpeed() > kSaveMinSpeed && !IsBackPass() &&
                   !isActioning() && !player->isShoting() && g->Distance(b->position()) < kSaveMaxGoalDistance &&
                   inArea && CheckGoalPlanes(kMaxFrontDistance, kMaxSideDistance);
  if (dangerous) {
    CheckAndStartAction();
  } else if (isActioning()) {
    ClampToPenaltyArea(kSaveAreaShrink);
    // A fast ball can pass through a moving limb between two physics steps: the overlap of his
    // capsules with it counts as the touch all the same.
    if (!isBallTouched && b->isFree() && player->CheckBallCollisions()) player->OnBallCollisionGK();
    GameSystem* s = system();
    bool loose = b->isFree() && b->height() < kGatherHeight && b->moveSpeed() < kGatherSpeed;
    // In a shootout he never catches, not even a ball he parried to his feet.
    if (s && s->isGameContinue() && !s->isShootoutModeActive() && isBallTouched && loose) {
      Area lane;
      lane.CreateByDir(player->position(), actionDirection, kGatherLength, kGatherWidth);
      if (lane.InArea(b->position())) {
        Log::Info("gkc->BallTouched->OnTakeBall()");
        player->OnTakeBall(BallState::Holding);
      }
    }
  }
  if (motionActive) OnMotion();
}

// ---- the hand take and the ready pose ----

void GkController::StartHolding() {
  Ball* b = ball();
  if (!player || !b) return;
  float h = b->height();
  const char* name = LessReach(h, 0)   ? "TakeBall1"
                     : LessReach(h, 1) ? "TakeBall2"
                     : LessReach(h, 2) ? "TakeBall3"
                     : LessReach(h, 3) ? "TakeBall4"
                                       : "TakeBall5";
  Vector3 from = b->shot ? -b->shot->moveDirectionXZ : player->direction();
  std::string state = name + GetControlSide(from, b->position());
  _actionTime = lastAnimTime = Now();
  isBallTouched = false;
  isBallHoldable = true;
  if (animator) animator->Play(state, kLayer);
  player->LookAt(b->positionXZ());
  if (player->motor) player->motor->Stop();
  EndCollisionSuppression();
}

void GkController::StartReady() {
  isReady = true;
  if (player) player->SetIdle(false);
  if (animator) animator->Play("Ready", kLayer);
  lastAnimTime = Now();
}

void GkController::EndReady() {
  isReady = false;
  if (player) player->SetIdle(true);
}
