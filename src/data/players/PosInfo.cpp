/*
 * Keeps the shared list of rated board positions and rates a player by the distance between his
 * own position and a target. AddPosition has to fill the list before the lookups are of use: while
 * it is empty, FindPosition gives null and a player keeps his overall, except an outfielder in
 * goal.
 */
#include "data/players/PosInfo.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "data/players/PlayerData.h"
#include "data/players/PlayerPos.h"
#include "data/players/TacticalPoint.h"

List<Ref<PosInfo>> PosInfo::positions;

namespace {
float RadiusOf(FieldPos pos) {
  switch (pos) {
    case FieldPos::GK: return 50;
    case FieldPos::CB:
    case FieldPos::DM: return 105;
    case FieldPos::CM:
    case FieldPos::AM:
    case FieldPos::CF: return 125;
    default: return PlayerPos::IsWinger(pos) ? 130 : 0;
  }
}

Foot FootOf(FieldPos pos, Side side) {
  if (pos == FieldPos::GK || !PlayerPos::IsCentral(pos)) return Foot::None;
  switch (side) {
    case Side::Left: return Foot::Left;
    case Side::Right: return Foot::Right;
    default: return Foot::Both;
  }
}

// These are the known positions that FootOf stores with a foot of None. Comparing feet would miss
// them, since FindPosition turns None into Both.
bool MatchesOnPositionAlone(FieldPos pos) { return pos == FieldPos::GK || PlayerPos::IsWinger(pos); }

float Distance(const PosInfo& a, const PosInfo& b) { return glm::distance(a.position, b.position); }
}  // namespace

void PosInfo::ResetData() { positions = {}; }

Ref<PosInfo> PosInfo::AddPosition(TacticalPoint& point) {
  auto info = std::make_shared<PosInfo>();
  info->position = point.position;
  info->fieldPos = point.fieldPos;
  info->downRate = 0.1f;
  info->foot = FootOf(point.fieldPos, point.side);
  info->radius = RadiusOf(point.fieldPos);
  positions.push_back(info);
  // The point and the list share one entry, so the point keeps it after ResetData.
  point.info = info;
  return info;
}

Ref<PosInfo> PosInfo::FindPosition(FieldPos fieldPos, Foot foot) {
  if (foot == Foot::None) foot = Foot::Both;
  bool anyFoot = MatchesOnPositionAlone(fieldPos);
  for (const Ref<PosInfo>& p : positions)
    if (p->fieldPos == fieldPos && (anyFoot || p->foot == foot)) return p;
  return nullptr;
}

List<Ref<PosInfo>> PosInfo::GetBestPositions(const PlayerData& player) {
  Ref<PosInfo> own = FindPosition(player.fieldPos, player.foot);
  if (!own) return {};
  if (own->fieldPos == FieldPos::GK) return {own};
  List<Ref<PosInfo>> best;
  // His own position is at distance 0 and so is included; one exactly at the radius is not.
  for (const Ref<PosInfo>& p : positions)
    if (p->fieldPos != FieldPos::GK && Distance(*own, *p) < own->radius) best.push_back(p);
  return best;
}

int PosInfo::GetPositionOvr(const PlayerData& player, const PosInfo& targetPos) {
  if (player.mainPos != MainPos::GK && targetPos.fieldPos == FieldPos::GK)
    return player.attributes ? player.attributes->goalkeeping : 0;
  Ref<PosInfo> own = FindPosition(player.fieldPos, player.foot);
  // A radius of 0 would divide by zero in the formula below.
  if (!own || own->radius <= 0) return player.ovr;
  float d = Distance(*own, targetPos);
  if (d < own->radius) return player.ovr;
  float ovr = static_cast<float>(player.ovr);
  // An overall of 80 with radius 125, rate 0.1 and distance 250 loses 250 * 0.1 / 125 * 80 = 16
  // and gives 64. The loss counts from the centre, not from the edge, so at distance 125 the
  // rating steps from 80 to 72.
  float rating = std::nearbyint(ovr - d * own->downRate / own->radius * ovr);
  // The limits are tested before the cast because converting a float that does not fit an int is
  // undefined; the negated test also sends NaN to INT_MIN.
  if (!(rating > static_cast<float>(INT_MIN))) return INT_MIN;
  return rating < static_cast<float>(INT_MAX) ? static_cast<int>(rating) : INT_MAX;
}
