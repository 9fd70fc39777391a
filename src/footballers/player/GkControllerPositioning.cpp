#include <algorithm>
#include <string>

#include "footballers/player/GkController.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "foundation/util/RandomX.h"
#include "foundation/util/Utils.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/field/AreaData.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/team/PositionManager.h"
#include "match/team/Team.h"
#include "platform/Log.h"
#include "platform/Time.h"

using namespace platform;

namespace {
// His side attacking: he stands this far out per metre of play from his goal line, at least the
// near or far minimum (within the near range of his goal's centre) and at most the maximum (m).
constexpr float kAttackDepthRate = 15.0f / 50.0f;
constexpr float kAttackNearRange = 8;
constexpr float kAttackNearDepth = 2;
constexpr float kAttackFarDepth = 5;
constexpr float kAttackMaxDepth = 15;
// Play far away: beyond the first distance he stands the near depth out, beyond the second the
// far depth (m).
constexpr float kFarPlay = 35;
constexpr float kVeryFarPlay = 45;
constexpr float kFarPlayDepth = 5;
constexpr float kVeryFarPlayDepth = 10;
// Defending a corner, the attack is this far out from the goal's centre (m), while the corner is
// this recent (s).
constexpr float kCornerPoint = 5;
constexpr float kCornerTolerance = 1;
// The lane from a dribbler towards him that no team-mate may cover for him to come out: this wide
// when the dribbler is in the small box, else the wide value (m).
constexpr float kAbondonNarrowLane = 3;
constexpr float kAbondonWideLane = 6;
// Nearer than this to the goal's centre line (m) he covers the whole goal, else the near half.
constexpr float kCentralAttack = 2;
// On the bisector: the share of the way to the attack and its limits, coming out and on the line
// (m); the bounds of the game area he keeps inside (m).
constexpr float kOutRate = 0.7f;
constexpr float kOutMinDepth = 1;
constexpr float kOutMaxDepth = 15;
constexpr float kLineRate = 0.5f;
constexpr float kLineMinDepth = 1;
constexpr float kLineMaxDepth = 3;
constexpr float kAttackAreaShrinkX = 1;
constexpr float kBestPointShrink = 0.5f;
// The reflex: the kick's flight is cut by this factor, then scaled by the draw of his class.
constexpr float kReflexRate = 3.5f;

Vector3 Towards(Vector3 from, Vector3 to) { return VectorXZ::Normalize(to - from); }
}  // namespace

Vector3 GkController::GetPositioningPoint() const {
  Goal* g = goal();
  Ball* b = ball();
  GameSystem* s = system();
  Team* t = team();
  if (!g || !b || !s || !t || !player) return player ? player->position() : Vector3(0);
  // At a penalty he keeps to the middle of his line until the kick.
  bool penalty = s->isPenaltyModeActive() || Game::isPenalties();
  if (s->isShootoutModeActive() && penalty && !s->isShootoutStarted) return VectorXZ::XZ(g->position);
  if (s->isShootoutModeActive()) return GetBestPosPoint(b->positionXZ(), false);
  Player* attacker = nullptr;
  Vector3 attackPoint = b->positionXZ();
  if (PositionManager* m = pm()) m->GetAttackInfo(attacker, attackPoint);
  attackPoint = VectorXZ::XZ(attackPoint);
  float a = g->DistanceX(attackPoint);
  Vector3 centre = VectorXZ::XZ(g->position);
  if (t->isDefending() && s->IsAction(kCornerTolerance, GameAction::Corner))
    attackPoint = centre + VectorXZ::Normalize(g->direction) * kCornerPoint;
  if (t->isAttacking()) {
    float d0 = g->Distance(attackPoint) < kAttackNearRange ? kAttackNearDepth : kAttackFarDepth;
    float depth = a * kAttackDepthRate < d0 ? d0 : std::min(a * kAttackDepthRate, kAttackMaxDepth);
    Vector3 point = centre + Towards(centre, attackPoint) * depth;
    Pitch* field = pitch();
    return field ? field->gameArea.Clamp(point, -kAttackAreaShrinkX, 0) : point;
  }
  if (a > kFarPlay) return centre + Towards(centre, attackPoint) * (a > kVeryFarPlay ? kVeryFarPlayDepth : kFarPlayDepth);
  bool abondon = false;
  AreaData* zones = area();
  if (t->gkAbondonActive && b->isDribbling() && attacker && zones &&
      (attacker->InArea(zones->gk) || attacker->InArea(zones->gkBox2))) {
    Area lane;
    float width = attacker->InArea(zones->gkBox1) ? kAbondonNarrowLane : kAbondonWideLane;
    lane.CreateByDir(attacker->frontPoint(), attacker->GetAttackDirection(), player->Distance(*attacker), width);
    abondon = !t->ScanMyPlayers(lane, player, nullptr);
  }
  return GetBestPosPoint(attackPoint, abondon);
}

Vector3 GkController::GetAttackDirection(Vector3 attackPoint) const {
  Goal* g = goal();
  if (!g) return Vector3(0);
  Vector3 p1 = g->leftPost, p2 = g->rightPost;
  if (g->DistanceZ(attackPoint) >= kCentralAttack) {
    bool nearLeft = VectorXZ::Distance(attackPoint, g->leftPost) < VectorXZ::Distance(attackPoint, g->rightPost);
    p1 = nearLeft ? g->leftPost : g->leftCenter;
    p2 = nearLeft ? g->rightCenter : g->rightPost;
  }
  return VectorXZ::Normalize(Towards(attackPoint, p1) + Towards(attackPoint, p2));
}

Vector3 GkController::GetBestPosPoint(Vector3 attackPoint, bool abondon) const {
  Goal* g = goal();
  if (!g || !player) return player ? player->position() : Vector3(0);
  attackPoint = VectorXZ::XZ(attackPoint);
  Vector3 dir = GetAttackDirection(attackPoint);
  Vector3 onLine;
  if (!Geom::LineSegmentIntersection(attackPoint, dir, g->leftPost, g->rightPost, true, onLine))
    onLine = g->position;
  onLine = VectorXZ::XZ(onLine);
  float L = VectorXZ::Distance(attackPoint, onLine);
  float k = player->Distance(onLine);
  float depth = abondon ? std::clamp(L * kOutRate, kOutMinDepth, kOutMaxDepth)
                        : std::clamp(L * kLineRate, kLineMinDepth, kLineMaxDepth);
  AreaData* zones = area();
  if (k > depth && L > k + 1 && zones && zones->gkBox2.InArea(attackPoint)) depth = k;
  Vector3 point = onLine + Towards(onLine, attackPoint) * depth;
  Pitch* field = pitch();
  return field ? field->gameArea.Clamp(point, -kBestPointShrink) : point;
}

// ---- reflex time ----

float GkController::GetReflexTime() const {
  Ball* b = ball();
  Team* t = team();
  if (!b || !b->shot || !player) return -1;
  int normal = 0, slow = 0;
  if (t && player->isUserControl()) {
    Team* rival = t->rivalTeam;
    bool pro = rival && rival->isPro(), semiPro = rival && rival->isSemiPro();
    normal = pro ? 60 : semiPro ? 70 : 80;
  } else if (t && player->isComputerControl()) {
    normal = t->isPro() ? 80 : t->isSemiPro() ? 70 : 60;
  }
  if (normal > 0) slow = 100 - normal;
  bool isSlow = Utils::RandomResult({normal, slow}) == 1;
  float factor = isSlow ? RandomX::Range(1.5f, 2.0f) : RandomX::Range(1.0f, 1.5f);
  float speed = b->shot->shotSpeed;
  // A kick without speed gives him nothing to wait for.
  if (!(speed > 0)) return 0;
  float distance = glm::length(b->shot->shotTarget - b->shot->positionXZ);
  return distance / kReflexRate / speed * factor;
}

void GkController::OnShootoutStarted() {
  reflexTime = Game::isFreeKicks() ? GetReflexTime() : -1;
  Log::Info("Reflex Time : " + std::to_string(reflexTime));
}

bool GkController::IsReadyToMove() const {
  Ball* b = ball();
  float kickTime = b && b->shot ? b->shot->time : 0;
  return static_cast<float>(Time::time()) > kickTime + reflexTime;
}
