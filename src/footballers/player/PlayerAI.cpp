/*
 * Picks the direction a computer dribbler runs in and does the sums for the aim and strength of
 * user passes. The dribbling choice tests corridors ahead of him for rivals, sized by his band of
 * the pitch, and falls back in stages from the wanted direction to random turns and then to
 * directions checked only against the pitch edge. The small accessors fetch the match objects
 * through the player found in OnCreate or from the game, and can return null, which the callers
 * test.
 */
#include "footballers/player/PlayerAI.h"

#include <algorithm>
#include <cmath>

#include "footballers/player/Player.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "foundation/util/Utils.h"
#include "match/Game.h"
#include "match/ball/Ball.h"
#include "match/field/AreaData.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/team/PositionManager.h"
#include "match/team/Team.h"
#include "platform/Device.h"
#include "platform/Random.h"

using platform::Vector3;

namespace {

// Scan corridors of the dribbler by his band of the pitch: length, forward and backward width.
struct ScanSize {
  float length, forwardWidth, backwardWidth;
};
constexpr ScanSize kOwnHalfScan{10, 6, 6};      // bands 0 to 2
constexpr ScanSize kMiddleScan{9, 5, 6};        // bands 3 and 4
constexpr ScanSize kAttackScan{8, 4.7f, 6};     // bands 5 and beyond
constexpr float kAmateurScanCut = 1.5f;         // an amateur side looks less far and less wide
// The chance in percent of trying sideways turns, by the same bands.
constexpr int kOwnHalfFrontRate = 50, kMiddleFrontRate = 60, kAttackFrontRate = 80;
// The target corridor: from half a metre behind him, this wide.
constexpr float kTargetScanBack = 0.5f, kTargetScanWidth = 6;
// A turn smaller than this is not worth making, unless the way forward is open.
constexpr float kMinDeviation = 15;
constexpr int kTurnTries = 50;
// A direction is playable when the point this far along it is on the pitch.
constexpr float kAheadDistance = 4;
// The run ahead that makes a forward dribble worth it: few rivals in a widening corridor.
constexpr float kFwdRunLength = 20, kFwdRunWidth1 = 10, kFwdRunWidth2 = 20;
// The count must stay below this: two rivals leave the run open, three close it.
constexpr int kFwdRunMaxRivals = 3;
constexpr float kMaxAngleSteps = 100000;  // a list of angles stays of a size that can be made

ScanSize ScanSizeOf(int level) {
  if (level <= 2) return kOwnHalfScan;
  if (level <= 4) return kMiddleScan;
  return kAttackScan;
}

}  // namespace

void PlayerAI::OnCreate() { _player = GetComponent<Player>(); }

Ball* PlayerAI::ball() const { return Game::ball.get(); }
Pitch* PlayerAI::pitch() const { return Game::pitch.get(); }
Team* PlayerAI::team() const { return _player ? _player->team : nullptr; }
Team* PlayerAI::rivalTeam() const { return _player ? _player->rivalTeam() : nullptr; }
Goal* PlayerAI::goal() const { return _player ? _player->goal() : nullptr; }
Goal* PlayerAI::rivalGoal() const { return _player ? _player->rivalGoal() : nullptr; }
Player* PlayerAI::rivalGoalkeeper() const { return _player ? _player->rivalGoalkeeper() : nullptr; }
PositionManager* PlayerAI::pm() const { return _player ? _player->pm() : nullptr; }
AreaData* PlayerAI::area() const { return _player ? _player->area() : nullptr; }
GoalDirections PlayerAI::directions() const { return _player ? _player->directions() : GoalDirections{}; }

// Leaves the search to the team, while ScanRival walks the rival list itself and skips those who
// are down or stumbling.
bool PlayerAI::RivalIn(const Area& a) const {
  Team* t = team();
  return t && t->ScanRivalPlayers(a, nullptr, nullptr);
}

void PlayerAI::ShowGizmos(std::vector<Area> areas) const {
  if (platform::Device::isEditor() && _player) _player->gizmoAreas = std::move(areas);
}

// ---- dribbling ----

void PlayerAI::GetAreaSize(float& length, float& width, bool isFwd) const {
  ScanSize s = ScanSizeOf(_player ? _player->GetAreaLevel() : 0);
  length = s.length;
  width = isFwd ? s.forwardWidth : s.backwardWidth;
  Team* t = team();
  if (t && t->isAmateur()) {
    length -= kAmateurScanCut;
    width -= kAmateurScanCut;
  }
}

int PlayerAI::GetFrontRate() const {
  int level = _player ? _player->GetAreaLevel() : 0;
  if (level <= 2) return kOwnHalfFrontRate;
  if (level <= 4) return kMiddleFrontRate;
  return kAttackFrontRate;
}

bool PlayerAI::ScanRival(const Area& a) const {
  Team* rivals = rivalTeam();
  if (!rivals) return false;
  return std::any_of(rivals->players.begin(), rivals->players.end(), [&](const Player* p) {
    return !p->isFalling() && !p->isStumbling() && a.InArea(p->position());
  });
}

Area PlayerAI::CreateArea(Vector3 direction, float length, float width) const {
  Vector3 from = _player ? _player->position() : Vector3(0);
  return Area().Create(from, from + direction * length, width);
}

bool PlayerAI::DirectionIsAvailable(Vector3 direction, float length, float width) const {
  if (!_player) return false;
  Vector3 ahead = _player->position() + direction * kAheadDistance;
  Pitch* field = pitch();
  if (field && !field->gameArea.InArea(ahead)) return false;
  const Area& lane = _player->tactics.zone;
  // The zone binds him only while he is inside it; outside, this test would otherwise block the
  // way back in.
  if (lane.InArea(_player->position()) && !lane.InArea(ahead)) return false;
  return !ScanRival(CreateArea(direction, length, width));
}

bool PlayerAI::FwdMovingIsAvailable() const {
  AreaData* zones = area();
  Team* t = team();
  // The accessor gives a null area when there is no player, so the first test also guards the use
  // of the player here.
  if (!zones || !t || !_player->InArea(zones->dribbling2)) return false;
  Vector3 from = _player->frontPoint();
  Area run = Area().Create(from, from + _player->GetAttackDirection() * kFwdRunLength, kFwdRunWidth1, kFwdRunWidth2);
  return t->GetRivalPlayerCount(run, rivalGoalkeeper()) < kFwdRunMaxRivals;
}

// Expects unit directions. The scan sizes handed back are those of the last stage reached:
// backward ones if a backward turn is chosen, forward ones otherwise.
Vector3 PlayerAI::GetDribblingDirection(Vector3 targetDirection, Vector3 lastDirection, int maxFrontAngle,
                                        Area& targetArea, float& scanLength, float& scanWidth) {
  const Vector3 t = targetDirection, l = lastDirection;
  const float A = static_cast<float>(maxFrontAngle);
  GetAreaSize(scanLength, scanWidth, true);
  if (!_player) return t;
  const Vector3 at = _player->position();
  targetArea = Area().Create(at - t * kTargetScanBack, at + t * scanLength, kTargetScanWidth);
  if (!ScanRival(targetArea)) return t;

  AreaData* zones = area();
  Team* side = team();
  bool d = zones && _player->InArea(zones->dribbling1);
  bool e = side && !side->isAmateur() && FwdMovingIsAvailable();
  // With the way forward open even a slight turn will do. The comparisons are strict, so the
  // target direction itself, already found blocked, is still rejected.
  float m = d || e ? 0 : kMinDeviation;
  float keepAngle = Geom::VectorAngle(t, l);
  // Keeping a last direction that is still clear comes before the random tries, so he does not
  // swerve to a new one at each call.
  if (keepAngle > m && keepAngle < A && DirectionIsAvailable(l, scanLength, scanWidth)) return l;

  if (d || e || Utils::RandomPercent(static_cast<float>(GetFrontRate()))) {
    for (int i = 0; i < kTurnTries; ++i) {
      Vector3 v = Geom::RotateDirection(t, static_cast<float>(platform::Random::Range(-maxFrontAngle, maxFrontAngle)));
      if (Geom::VectorAngle(v, t) > m && DirectionIsAvailable(v, scanLength, scanWidth)) return v;
    }
  }
  bool nearOwnGoalOrLine = zones && _player->InAreas(zones->gkBox2, zones->borderL, &zones->borderR);
  if (!d && !e && !nearOwnGoalOrLine) {
    GetAreaSize(scanLength, scanWidth, false);
    for (int i = 0; i < kTurnTries; ++i) {
      // Turning away from the reversed target leaves out the front cone already covered: with a
      // front angle of 60, r runs from -120 to 120, and 120 off the reverse is 60 off the target.
      int r = platform::Random::Range(maxFrontAngle - 180, 180 - maxFrontAngle);
      Vector3 v = Geom::RotateDirection(-t, static_cast<float>(r));
      if (DirectionIsAvailable(v, scanLength, scanWidth)) return v;
    }
  }

  // The backward tries may have overwritten the sizes. From here rivals are ignored and only the
  // pitch edge counts, so a surrounded dribbler still gets a direction.
  GetAreaSize(scanLength, scanWidth, true);
  Pitch* field = pitch();
  auto onPitch = [&](Vector3 dir) { return !field || field->gameArea.InArea(at + dir * kAheadDistance); };
  if (keepAngle < A && onPitch(l)) return l;
  Vector3 f = directions().forward;
  if (Geom::VectorAngle(t, f) < A) return onPitch(f) ? f : t;
  return t;
}

// The entries are signed step numbers, not degrees, nearest first: a maximum of 90 with a unit of
// 30 gives 0, 1, -1, 2, -2, 3, -3.
std::vector<int> PlayerAI::GetAngles(float maxAngle, float unitAngle) {
  std::vector<int> angles{0};
  // A step of zero or less would never reach the end.
  if (!(unitAngle > 0)) return angles;
  // The cap comes before the cast to int, which is undefined for a float too large to fit. The
  // negated test below also stops on NaN.
  float steps = std::min(std::nearbyint(maxAngle / unitAngle), kMaxAngleSteps);
  if (!(steps >= 1)) return angles;
  for (int i = 1; i <= static_cast<int>(steps); ++i) {
    angles.push_back(i);
    angles.push_back(-i);
  }
  return angles;
}

// ---- user passes ----

Vector3 PlayerAI::GetShotPoint(Vector3 shotDirection, float shotStrength, float minShotDistance,
                               float maxShotDistance) const {
  Vector3 from = _player ? _player->position() : Vector3(0);
  // std::clamp needs its low bound not above the high one, so a minimum beyond the maximum gives
  // way. With limits 8 and 30, strength 0.5 gives 15, and 0.1 gives 3, raised to 8.
  float lo = std::min(minShotDistance, maxShotDistance);
  return from + shotDirection * std::clamp(shotStrength * maxShotDistance, lo, maxShotDistance);
}

bool PlayerAI::IsShotPointValid(Vector3 viewDirection, Vector3 shotPoint, float angleLimit) const {
  Vector3 from = _player ? _player->position() : Vector3(0);
  return VectorXZ::Angle(viewDirection, shotPoint - from) < angleLimit;
}

// From 10 to 20 with multiplier 1.2, strength 0.5 gives 16 and strength 1 stops at 20. If the
// maximum is below the minimum, the result is the minimum.
float PlayerAI::StrengthToValue(float strength, float multiplier, float minValue, float maxValue) {
  float span = maxValue - minValue;
  return minValue + std::clamp(span * strength * multiplier, 0.0f, std::max(span, 0.0f));
}
