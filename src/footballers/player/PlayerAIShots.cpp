/*
 * Chooses where a shot goes, spoils the aim by a random error and works out the speed and angle of
 * the kick. The request makers share GetBestGoalTarget or pick their own point, and several return
 * null when view, zone, lane or chance rules the shot out. The adjusting methods change the aim,
 * loft or trick mark of a request in place, while the methods for speed and angle only read it.
 * Difficulty and distance weight many of the random draws, and finishing scales the error.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include "data/players/PlayerAttributes.h"
#include "footballers/player/Player.h"
#include "footballers/player/PlayerAI.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "foundation/util/RandomX.h"
#include "foundation/util/Utils.h"
#include "match/Game.h"
#include "match/field/AreaData.h"
#include "match/field/Goal.h"
#include "match/team/Team.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/Random.h"

using platform::Vector3;

namespace {

// Shots are looked for only at aim points within this view of his facing.
constexpr float kShotView = 120;
// Right in front of goal he finishes straight ahead.
constexpr float kGoalFrontFinish = 2;
// The corridor to an aim point that must be free of rivals.
constexpr float kTargetLaneWidth1 = 0.5f, kTargetLaneWidth2 = 1.5f;
constexpr float kShotLaneWidth1 = 1, kShotLaneWidthOpen = 4, kShotLaneWidth = 3;
// Long shots: the way ahead he would run, and the widening lane of a shot from afar.
constexpr float kRunLaneLength = 5, kRunLaneWidth1 = 2.5f, kRunLaneWidth2 = 5;
constexpr float kFarShotBeyond = 2, kFarShotWidthRate = 10.0f / 30, kFarShotWidthMin = 5, kFarShotWidthMax = 10;
constexpr float kFarShotWidth1 = 2, kFarShotFirstLength = 6, kFarShotFirstWidth2 = 4;
constexpr float kFarShotLastLength = 12, kFarShotLastWidthRate = 0.7f;
// The goalkeeper's short pass: a team-mate in this range, in view, unmarked, with a free lane.
constexpr float kGkPassMin = 5, kGkPassMax = 25, kGkPassView = 90, kGkPassFreeRadius = 8;
constexpr float kGkPassLaneWidth1 = 2, kGkPassLaneWidth2 = 6;
// The goalkeeper's long kick: a sector in front of his goal, shorter in attack-and-defend.
constexpr float kGkKickAngle = 30, kGkKickMin = 50, kGkKickMax = 65;
constexpr float kGkKickAngleAD = 25, kGkKickMinAD = 30, kGkKickMaxAD = 35;
// Penalties go wide to a side most of the time, else near the middle; free kicks near the post
// away from the keeper.
constexpr int kPenaltyWidePercent = 78;
constexpr float kPenaltyWide = 2.7f, kPenaltyNarrow = 0.2f, kFreekickPostOffset = 2.6f;
// The user's aim: how far off the attacking direction it still crosses the goal line.
constexpr float kUserLineAngle = 80, kUserShotAngle = 120;
constexpr float kUserNearAim = 2, kUserFarAim = 100;
constexpr float kUserLaneWidth1 = 1, kUserLaneWidth2 = 4;
// The trick shot: the keeper in the lane ahead of the kick, more than 2 m away, chipped when
// nearer than 5 m; the new aim this far from the centre.
constexpr float kTrickMinDistance = 2, kTrickChipDistance = 5;
constexpr float kTrickLaneWidth = 3, kTrickLaneLength = 7;
constexpr float kTrickLobOffset = 1.5f, kTrickOffset = 2.5f;
// Aiming error: bands in metres scaled by the reference finishing over his own.
constexpr std::array<float, 3> kGoalShotBands{0.8f, 2.5f, 4};
constexpr std::array<float, 3> kShootoutBands{0.8f, 2, 3};
constexpr float kReferenceFinishing = 70;
constexpr float kInjuredFinishingRate = 0.7f;
constexpr int kMinFinishing = 1;  // the scale divides by the finishing
constexpr float kErrorAddition = 0.5f, kAwkwardBodyAngle = 60, kNarrowAngle = 45, kPressureRadius = 0.7f;
constexpr float kPostRadius = 0.2f, kPostMiss = 0.5f;
// Kick speeds.
constexpr float kShortKickRateThrough = 12.6f, kShortKickRate = 13, kShortKickBase = 64;
constexpr float kLobAngle = 30, kLobFactor = 1, kLobShotBeyond = 2.5f;
constexpr float kGroundAngle = 9, kGroundFactorThrough = 0.45f, kGroundFactor = 0.5f;
constexpr std::array<std::array<float, 2>, 3> kGoalShotSpeeds{{{19, 21}, {21, 23}, {23, 25}}};
constexpr float kPressedShotRadius = 0.5f, kPressedShotRate = 0.9f;
constexpr float kCloseShot = 12, kMiddleShot = 20, kMiddleShotNear = 18;
constexpr int kFlatShotAngle = 15, kBlockedShotAngle = 20, kBlockedFarShotAngle = 25;
constexpr float kShotLaneBlockWidth1 = 2, kShotLaneBlockWidth2 = 4;
constexpr float kPenaltyFlatHeight = 0.4f, kPenaltyHeightRate = 8, kPenaltyMaxAngle = 25, kPenaltySpeedTurn = 1.8f;
constexpr float kKickMinSpeed = 17, kKickMaxSpeed = 30;

float Gravity() { return std::fabs(platform::Physics::gravity().y); }
// From the flight formula range = speed squared × sin(2 × angle) / gravity. The callers divide by
// it, so the angle must stay between 0 and 90 degrees, ends excluded; they use 9, 30 or 18 to 25.
float Sin2(float angle) { return std::sin(2 * angle * platform::Deg2Rad); }

}  // namespace

// ---- goal targets ----

std::vector<Vector3> PlayerAI::GetGoalTargets() const {
  Goal* g = rivalGoal();
  if (!g || !_player) return {};
  std::vector<Vector3> targets = g->points;
  Vector3 at = _player->position();
  Player* keeper = rivalGoalkeeper();
  Vector3 toKeeper = keeper ? keeper->position() - at : Vector3(0);
  // Sorted by the angle seen from him between keeper and point, widest first: with points at 12, 2
  // and 7 degrees from the keeper the order is 12, 7, 2. Equal angles keep the goal's order, and
  // only the copy is sorted.
  std::stable_sort(targets.begin(), targets.end(), [&](Vector3 a, Vector3 b) {
    return Geom::VectorAngle(toKeeper, a - at) > Geom::VectorAngle(toKeeper, b - at);
  });
  return targets;
}

// Gives a point even when every lane is blocked: then it is the one widest of the keeper. A result
// therefore does not mean a clear shot, and a caller that needs one tests its own lane. Without a
// rival goal it is his own position, so callers check the goal first.
Vector3 PlayerAI::GetBestGoalTarget() const {
  Goal* g = rivalGoal();
  if (!g || !_player) return _player ? _player->position() : Vector3(0);
  AreaData* zones = area();
  if (zones && _player->InArea(zones->goalFront))
    return _player->position() + directions().forward * kGoalFrontFinish;
  std::vector<Vector3> targets = GetGoalTargets();
  // A goal without aim points: its centre.
  if (targets.empty()) return g->position;
  Vector3 kick = _player->shotPoint();
  for (Vector3 t : targets)
    if (!RivalIn(Area().Create(kick, t, kTargetLaneWidth1, kTargetLaneWidth2))) return t;
  return targets.front();
}

PlayerAI::Kick PlayerAI::GoalShot(Vector3 target, bool isLob) {
  return KickData::CreateShotData(_player, isLob, ShotType::Goal, target);
}

PlayerAI::Kick PlayerAI::GetGoalShotData(Vector3 shotDirection, float viewAngle) {
  if (!rivalGoal()) return nullptr;
  Vector3 T = GetBestGoalTarget();
  if (VectorXZ::Angle(shotDirection, T - _player->position()) >= viewAngle) return nullptr;
  return GoalShot(T, false);
}

// Three choices in order: a shot with a clear lane, a pass to a team-mate near goal, then a shot
// through the blocked lane at the given chance, so 30 means 30 times in 100. Outside shot1 or with
// the aim out of view only the pass is left.
PlayerAI::Kick PlayerAI::GetGoalShotOrPassData(int shotForceProbability, int level) {
  if (!rivalGoal()) return nullptr;
  Vector3 T = GetBestGoalTarget();
  AreaData* zones = area();
  bool a = zones && _player->InArea(zones->shot1);
  bool b = _player->PointInView(T, kShotView);
  Area lane = Area().Create(_player->shotPoint(), T, kShotLaneWidth1, level <= 0 ? kShotLaneWidthOpen : kShotLaneWidth);
  if (a && b && !RivalIn(lane)) return GoalShot(T, false);
  if (Kick pass = GetGoalPassData(level)) return pass;
  if (a && b && Utils::RandomPercent(static_cast<float>(shotForceProbability))) return GoalShot(T, false);
  return nullptr;
}

PlayerAI::Kick PlayerAI::GetFarGoalShotData1(int probability) {
  if (!rivalGoal() || !Utils::RandomPercent(static_cast<float>(probability))) return nullptr;
  Vector3 T = GetBestGoalTarget();
  if (!_player->PointInView(T, kShotView)) return nullptr;
  Vector3 kick = _player->shotPoint();
  if (RivalIn(Area().Create(kick, T, kShotLaneWidth1, kShotLaneWidth))) return nullptr;
  Vector3 runEnd = _player->position() + _player->GetAttackDirection() * kRunLaneLength;
  // A rival has to be in the way of his run while the lane to goal is free; with both clear the
  // answer is null.
  if (RivalIn(Area().Create(kick, runEnd, kRunLaneWidth1, kRunLaneWidth2))) return GoalShot(T, false);
  return nullptr;
}

PlayerAI::Kick PlayerAI::GetFarGoalShotData2() {
  if (!rivalGoal()) return nullptr;
  Vector3 T = GetBestGoalTarget();
  if (!_player->PointInView(T, kShotView)) return nullptr;
  Vector3 kick = _player->shotPoint();
  Vector3 u = platform::Vectors::Normalized(T - kick);
  Vector3 E = T + u * kFarShotBeyond;
  // The lane widens to a third of the distance, within 5 to 10 m. At 24 m it ends 8 m wide and 26
  // m out; if it is blocked, the first 6 m and the stretch from 14 to 26 m, opening from 5.6 to 8
  // m, decide on a lob.
  float w = std::clamp(platform::Vectors::Distance(kick, T) * kFarShotWidthRate, kFarShotWidthMin, kFarShotWidthMax);
  Area whole = Area().Create(kick, E, kFarShotWidth1, w);
  if (!RivalIn(whole)) return GoalShot(T, false);
  Area first = Area().Create(kick, kick + u * kFarShotFirstLength, kFarShotWidth1, kFarShotFirstWidth2);
  Area last = Area().Create(E - u * kFarShotLastLength, E, w * kFarShotLastWidthRate, w);
  ShowGizmos({whole, first, last});
  // Free where the ball leaves and where it comes down: lift it over whoever stands between.
  if (!RivalIn(first) && !RivalIn(last)) return GoalShot(T, true);
  return nullptr;
}

PlayerAI::Kick PlayerAI::GetFwdShotData(Vector3 direction, float distance, float radius) {
  if (!_player) return nullptr;
  Vector3 target = _player->position() + direction * distance + VectorXZ::RandomDirection() * radius;
  return KickData::CreateShotData(_player, true, ShotType::Normal, target);
}

PlayerAI::Kick PlayerAI::GetGkPassOrShotData(int shortPassProbability) {
  Team* t = team();
  Goal* own = goal();
  if (!t || !own) return nullptr;
  bool ad = Game::isAttackAndDefend();
  // Attack-and-defend tries the short pass without a draw. If the draw fails or nobody qualifies,
  // the long kick below is the fallback, so with a team and an own goal he is not left without a
  // kick.
  if (ad || Utils::RandomPercent(static_cast<float>(shortPassProbability))) {
    Goal* g = rivalGoal();
    Vector3 at = _player->position();
    for (Player* p : t->SortMyPlayers(SortType::Position, g ? g->position : at, {_player})) {
      float d = _player->Distance(*p);
      if (d <= kGkPassMin || d >= kGkPassMax || !_player->PointInView(p->position(), kGkPassView)) continue;
      if (t->ScanRivalPlayers(p->position(), kGkPassFreeRadius, nullptr, nullptr)) continue;
      if (RivalIn(Area().Create(at, p->position(), kGkPassLaneWidth1, kGkPassLaneWidth2))) continue;
      return KickData::CreatePassData(_player, false, PassType::Normal, p, Vector3(0), 0);
    }
  }
  Vector3 target = ad ? Geom::RandomPoint(own->position, own->direction, kGkKickAngleAD, kGkKickMinAD, kGkKickMaxAD)
                      : Geom::RandomPoint(own->position, own->direction, kGkKickAngle, kGkKickMin, kGkKickMax);
  return KickData::CreateShotData(_player, true, ShotType::Normal, target);
}

PlayerAI::Kick PlayerAI::GetPenaltyShotData() {
  Goal* g = rivalGoal();
  if (!g) return nullptr;
  // Side and width are drawn separately and the keeper is ignored: 39 percent go 2.7 m to each
  // side, 11 percent 0.2 m to each side.
  float offset = Utils::RandomPercent(kPenaltyWidePercent) ? kPenaltyWide : kPenaltyNarrow;
  Vector3 side = Utils::RandomTrue() ? g->directions.left : g->directions.right;
  return GoalShot(g->position + side * offset, false);
}

PlayerAI::Kick PlayerAI::GetFreekickShotData() {
  Goal* g = rivalGoal();
  if (!g) return nullptr;
  Player* keeper = rivalGoalkeeper();
  Vector3 far = g->GetFarDirection(keeper ? keeper->position() : g->position);
  return GoalShot(g->position + far * kFreekickPostOffset, true);
}

Vector3 PlayerAI::GetUserGoalTarget(Vector3 shotDirection) const {
  Goal* g = rivalGoal();
  if (!g || !_player) return Vector3(0);
  std::vector<Vector3> points = g->points.empty() ? std::vector<Vector3>{g->position} : g->points;
  const std::vector<Vector3>& sides = g->pointsLR.empty() ? points : g->pointsLR;
  Vector3 at = _player->position(), kick = _player->shotPoint();
  Player* keeper = rivalGoalkeeper();
  auto blocked = [&](Vector3 P) {
    return keeper && Area().Create(kick, P, kUserLaneWidth1, kUserLaneWidth2).InArea(keeper->position());
  };
  float a = Geom::VectorAngle(shotDirection, directions().forward);
  Vector3 X;
  // Below 80 degrees the aim is followed to the goal line at X; nearer to parallel, X would run
  // far off to the side. If the keeper stands in the lane to the chosen point, the nearest of the
  // side points is taken. Other rivals do not count.
  if (a < kUserLineAngle && Geom::LineLineIntersection(at, shotDirection, g->position, g->directions.left, X)) {
    Vector3 P = Geom::GetNearPoint(X, points);
    return blocked(P) ? Geom::GetNearPoint(X, sides) : P;
  }
  if (a < kUserShotAngle) {
    // Too flat an aim, or one with no crossing, is judged by a point 2 m along it. When that is
    // blocked, a point 100 m along makes the side he aims towards decide.
    Vector3 P = Geom::GetNearPoint(at + shotDirection * kUserNearAim, points);
    return blocked(P) ? Geom::GetNearPoint(at + shotDirection * kUserFarAim, sides) : P;
  }
  return Vector3(0);
}

PlayerAI::Kick PlayerAI::GetUserGoalShotData(Vector3 shotDirection) {
  if (!_player) return nullptr;
  return GoalShot(GetUserGoalTarget(shotDirection), false);
}

// ---- adjustments ----

void PlayerAI::MakeTrickGoalShot(KickData& data) const {
  Player* keeper = rivalGoalkeeper();
  Goal* g = rivalGoal();
  if (!keeper || !g || !_player) return;
  float d = _player->Distance(*keeper);
  if (d <= kTrickMinDistance || !data.GetShotArea(kTrickLaneWidth, kTrickLaneWidth, kTrickLaneLength).InArea(keeper->position()))
    return;
  data.isTrickShot = true;
  // A user's shot is only marked; his aim and loft stay as he chose them.
  if (!_player->isComputerControl()) return;
  data.shotPoint = g->position + g->GetFarDirection(data.shotPoint) * (data.isLob ? kTrickLobOffset : kTrickOffset);
  data.isLob = d < kTrickChipDistance;
}

int PlayerAI::GetFinishing() const {
  const PlayerAttributes* attributes = _player ? _player->attributes() : nullptr;
  // Without attributes he finishes as the bands are drawn.
  int finishing = attributes ? attributes->finishing : static_cast<int>(kReferenceFinishing);
  // An injured finisher of 80 counts as 56, which raises the error scale from 70 / 80 = 0.875 to
  // 70 / 56 = 1.25.
  if (_player && _player->injury)
    finishing = static_cast<int>(std::nearbyint(static_cast<float>(finishing) * kInjuredFinishingRate));
  return std::max(finishing, kMinFinishing);
}

void PlayerAI::AddGoalShotDeflection(KickData& data) const {
  Goal* g = rivalGoal();
  if (!g || !_player) return;
  float D = data.shotDistance();
  std::array<int, 3> rates = D < 16 ? std::array<int, 3>{80, 20, 0}
                             : D < 20 ? std::array<int, 3>{65, 25, 10}
                             : D < 24 ? std::array<int, 3>{40, 35, 25}
                                      : std::array<int, 3>{20, 30, 50};
  int band = Utils::RandomResult(rates);
  int finishing = GetFinishing();
  // For band 1, finishing 70 gives 2.5 m at most and finishing 35 gives 5 m. The additions below
  // come after the scaling, so they cost a good finisher as much as a poor one, up to 1.5 m
  // together.
  float e = kGoalShotBands[band] * kReferenceFinishing / static_cast<float>(finishing);
  Vector3 dir = data.shotDirection();
  if (Geom::VectorAngle(dir, _player->direction()) > kAwkwardBodyAngle) e += kErrorAddition;
  if (Geom::VectorAngle(-dir, g->direction) > kNarrowAngle) e += kErrorAddition;
  Team* t = team();
  if (t && t->ScanRivalPlayers(_player->frontPoint(), kPressureRadius, nullptr, nullptr)) e += kErrorAddition;
  DeflectShot(data, e, band, finishing);
}

void PlayerAI::AddShootoutDeflection(KickData& data) const {
  if (!rivalGoal() || !_player) return;
  // The first arguments add up to 100, as do the second (55 + 25 + 20 and 85 + 15 + 0); keep both
  // sums when changing a rate.
  std::array<int, 3> rates{_player->GetDifValue(55, 85), _player->GetDifValue(25, 15), _player->GetDifValue(20, 0)};
  int band = Utils::RandomResult(rates);
  int finishing = GetFinishing();
  DeflectShot(data, kShootoutBands[band] * kReferenceFinishing / static_cast<float>(finishing), band, finishing);
}

// e is the largest possible error, not the error itself. Callers have to check the rival goal
// first, since it is used here without a test.
void PlayerAI::DeflectShot(KickData& data, float e, int band, int finishing) const {
  Goal* g = rivalGoal();
  float r = RandomX::Range(0, e);
  // Read before the aim moves, so both pushes go the same way, away from the centre. The error
  // thus makes a shot wider, not more central.
  Vector3 outwards = g->GetNearDirection(data.shotPoint);
  data.shotPoint += outwards * r;
  if (g->CheckPostCollision(data.shotStart(), data.shotDirection(), kPostRadius) && Utils::RandomTrue()) {
    data.shotPoint += outwards * kPostMiss;
    platform::Log::Info("Post Collision Detected");
  }
  std::ostringstream line;
  line << "MaxDist : " << e << " | DefDist : " << r << " | Res : " << band << " | Fnsh : " << finishing;
  platform::Log::Info(line.str());
}

// ---- kick speeds ----

void PlayerAI::GetNormalShotParams(const KickData& data, bool isShort, float& speed, float& angle) {
  float D = data.shotDistance();
  bool through = data.isThroughPass();
  if (!data.isLob && isShort) {
    angle = 0;
    // Starts at 8 m/s for no distance: at 20 m, sqrt(13 × 20 + 64) = 18 m/s, and slightly less,
    // 17.8, for a through pass.
    speed = std::sqrt((through ? kShortKickRateThrough : kShortKickRate) * D + kShortKickBase);
    return;
  }
  float f;
  if (data.isLob) {
    angle = kLobAngle;
    f = kLobFactor;
    // Over the keeper and down into the net behind the aim.
    if (data.isGoalShot()) D += kLobShotBeyond;
  } else {
    angle = kGroundAngle;
    f = through ? kGroundFactorThrough : kGroundFactor;
  }
  // A factor of 1 lands the ball at D by the flight formula; 0.5 makes a ground kick touch down
  // about halfway and run on. With gravity 9.81 and 20 m, a lob gets about 15.1 m/s and a ground
  // kick about 17.8.
  speed = std::sqrt(f * Gravity() * D / Sin2(angle));
}

void PlayerAI::GetGoalShotParams(const KickData& data, float& speed, float& angle) const {
  float D = data.shotDistance();
  // Weights for the three speed bands. At 0 m they are 200, 200 and 10, about 49, 49 and 2
  // percent; at 17.5 m 100, 1600 and 1255, about 3, 54 and 42; from 35 m 0, 200 and 2500, about 0,
  // 7 and 93. Longer shots are thus hit harder.
  int r = SelectRandomABC(D, 35, 0, 200, 200, 1600, 10, 2500);
  speed = RandomX::Range(kGoalShotSpeeds[r][0], kGoalShotSpeeds[r][1]);
  Team* t = team();
  if (t && _player && t->ScanRivalPlayers(_player->position(), kPressedShotRadius, nullptr, nullptr))
    speed *= kPressedShotRate;
  // Sets the upper limit of the angle. Under 12 m it is 15; from 12 m a free lane keeps 15, while
  // a blocked one gives 20, or 25 from 18 m; from 20 m it is 25 without looking at the lane.
  int m = kBlockedFarShotAngle;
  if (D < kCloseShot) m = kFlatShotAngle;
  else if (D < kMiddleShot)
    m = !RivalIn(data.GetShotArea(kShotLaneBlockWidth1, kShotLaneBlockWidth2)) ? kFlatShotAngle
        : D < kMiddleShotNear                                                 ? kBlockedShotAngle
                                                                              : kBlockedFarShotAngle;
  angle = static_cast<float>(platform::Random::Range(0, m));
}

void PlayerAI::GetPenaltyShotParams(float& speed, float& angle) const {
  float lo = 0, hi = 1;
  if (!Utils::RandomTrue()) {
    lo = 1;
    hi = _player && _player->RandomByDifficulty(50, 5) ? 4 : 2;
  }
  float h = RandomX::Range(lo, hi);
  // Under 0.4 the ball stays down; from there it is 8 degrees per unit, so 2 gives 16 and anything
  // from 3.125 up is held at 25.
  angle = h < kPenaltyFlatHeight ? 0 : std::min(h * kPenaltyHeightRate, kPenaltyMaxAngle);
  Team* t = team();
  if (!t || t->isPro()) speed = RandomX::Range(25, 30);
  else if (t->isSemiPro()) speed = RandomX::Range(23, 30);
  else speed = RandomX::Range(22, 28);
  // The steeper the kick, the slower: at 25 degrees the factor is cos 45 = 0.71, so 28 becomes
  // 19.8 m/s, and 22 would be 15.6 but is lifted to 17.
  speed = std::clamp(speed * std::cos(kPenaltySpeedTurn * angle * platform::Deg2Rad), kKickMinSpeed, kKickMaxSpeed);
  std::ostringstream line;
  line << "MinH : " << lo << " | MaxH : " << hi << " | Height : " << h;
  platform::Log::Info(line.str());
}

void PlayerAI::GetFreekickShotParams(const KickData& data, float& speed, float& angle) const {
  static constexpr std::array<std::array<float, 2>, 3> angles{{{18, 23}, {18, 24}, {18, 25}}};
  static constexpr std::array<std::array<float, 2>, 3> extras{{{3.5f, 4}, {3.5f, 5}, {3.5f, 9}}};
  std::array<int, 3> rates{70, 20, 10};
  if (_player) rates = {_player->GetDifValue(30, 70), _player->GetDifValue(40, 20), _player->GetDifValue(30, 10)};
  int variant = Utils::RandomResult(rates);
  angle = RandomX::Range(angles[variant][0], angles[variant][1]);
  float extra = RandomX::Range(extras[variant][0], extras[variant][1]);
  // Aims to land extra metres beyond the target, so the ball is still in the air as it passes over
  // it. At 20 m with extra 4 and angle 20, sqrt(24 × 9.81 / 0.643) is about 19.1 m/s.
  speed = std::clamp(std::sqrt((data.shotDistance() + extra) * Gravity() / Sin2(angle)), kKickMinSpeed, kKickMaxSpeed);
}

int PlayerAI::SelectRandomABC(float distance, float maxDistance, int aMin, int aMax, int bMin, int bMax, int cMin,
                              int cMax) {
  // Along the range from 0 to 1; with no range every distance lies at its far end.
  float t = maxDistance > 0 ? std::clamp(distance, 0.0f, maxDistance) / maxDistance : 1;
  float a = static_cast<float>(aMax) - t * static_cast<float>(aMax - aMin);
  // A parabola: bMin at both ends, bMax halfway, where -4 × t × (t - 1) is 1. With 200 to 1600 it
  // gives 200 at t = 0, 1250 at 0.25 and 1600 at 0.5.
  float b = static_cast<float>(bMin) - 4 * static_cast<float>(bMax - bMin) * t * (t - 1);
  float c = static_cast<float>(cMin) + t * static_cast<float>(cMax - cMin);
  float total = a + b + c;
  if (!(total > 0)) return 0;
  auto percent = [&](float v) { return static_cast<int>(std::nearbyint(v * 100 / total)); };
  return Utils::RandomResult({percent(a), percent(b), percent(c)});
}
