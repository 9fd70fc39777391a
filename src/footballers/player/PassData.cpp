#include "footballers/player/PassData.h"

#include <algorithm>

#include "footballers/player/KickData.h"
#include "footballers/player/Player.h"
#include "footballers/player/PlayerAI.h"
#include "match/field/Goal.h"
#include "match/team/Team.h"

using platform::Vector3;

namespace {

// Lane 0: the first metres of the kick.
constexpr float kStartLaneLength = 5.5f, kStartLaneWidth1 = 0.8f, kStartLaneWidth2 = 2;
// Lane 1: the flight; its far end widens with the distance within these bounds.
constexpr float kFlightWidthRate = 8.0f / 40, kFlightWidthMin = 2.5f, kFlightWidthMax = 8;
constexpr float kGroundFlightStart = 4, kGroundFlightWidth1 = 2;
constexpr float kLobFlightLength = 8, kLobFlightWidthMin = 2, kLobFlightWidthMax = 4;
// Lane 2 of a pass that sets up a shot: from the target on to goal.
constexpr float kGoalLaneWidth1 = 1, kGoalLaneWidthOpen = 4, kGoalLaneWidth = 3;
// The receiver's run of a through pass: as long as 1.75 leads.
constexpr float kRunLaneRate = 1.75f, kRunLaneWidth1 = 3, kRunLaneWidth2 = 4;
// The lead of a through pass.
constexpr float kWingLead = 5, kLeadRate = 8.0f / 25, kLeadMin = 3.5f, kLeadMax = 8;
constexpr int kWingLeadLevel = 5;
// Margin around the lanes within which a rival counts as in the way.
constexpr float kRivalMargin = 0.6f;

int LaneCount(PassType type, bool isLob, bool isDirectional) {
  if (type == PassType::Cross && isLob) return 1;
  int count = type == PassType::Goal ? 3 : 2;
  return isDirectional ? count + 1 : count;
}

}  // namespace

PassData::PassData(Player& owner, Player& passPlayer, PassType type, bool isLob, Vector3 forwardDirection,
                   int level)
    : _owner(&owner), _passPlayer(&passPlayer), _level(level) {
  data = KickData::CreatePassData(&owner, isLob, type, &passPlayer, forwardDirection, 0);
  bool isDirectional = forwardDirection != Vector3(0);
  if (isDirectional) data->passFwdDistance = GetForwardDistance(owner, passPlayer);
  CreateAreas(type, isLob, isDirectional);
  // The request's copy leaves out the request itself, which would hold itself alive.
  data->pass = *this;
  data->pass.data = nullptr;
}

void PassData::CreateAreas(PassType type, bool isLob, bool isDirectional) {
  areas.clear();
  if (!data || !_passPlayer) return;
  int count = LaneCount(type, isLob, isDirectional);
  Vector3 start = data->shotStart(), target = data->shotTarget(), dir = data->shotDirection();
  areas.push_back(Area().Create(start, start + dir * kStartLaneLength, kStartLaneWidth1, kStartLaneWidth2));
  if (count > 1) {
    float w = std::clamp(data->shotDistance() * kFlightWidthRate, kFlightWidthMin, kFlightWidthMax);
    if (isLob)
      areas.push_back(Area().Create(target - dir * kLobFlightLength, target,
                                    std::clamp(w * 0.5f, kLobFlightWidthMin, kLobFlightWidthMax), w));
    else
      areas.push_back(Area().Create(start + dir * kGroundFlightStart, target, kGroundFlightWidth1, w));
  }
  if (type == PassType::Goal) {
    PlayerAI* ai = _passPlayer->ai;
    Goal* g = _passPlayer->rivalGoal();
    Vector3 goalTarget = ai ? ai->GetBestGoalTarget() : g ? g->position : target;
    areas.push_back(Area().Create(target, goalTarget, kGoalLaneWidth1, _level <= 0 ? kGoalLaneWidthOpen : kGoalLaneWidth));
  }
  if (isDirectional && count > 1) {
    Vector3 from = _passPlayer->position();
    areas.push_back(Area().Create(from, from + data->passFwdDirection * (data->passFwdDistance * kRunLaneRate),
                                  kRunLaneWidth1, kRunLaneWidth2));
  }
}

float PassData::GetForwardDistance(const Player& owner, const Player& passPlayer) {
  if (passPlayer.GetAreaLevel() >= kWingLeadLevel && passPlayer.GetWingSide() != Side::Center) return kWingLead;
  return std::clamp(owner.Distance(passPlayer) * kLeadRate, kLeadMin, kLeadMax);
}

bool PassData::IsAvailable() const {
  if (areas.empty() || !_owner) return false;
  if (_owner->team && _owner->team->ScanMyPlayers(areas[0], _owner, _passPlayer)) return false;
  return !ScanRivalPlayers();
}

bool PassData::ScanRivalPlayers() const {
  Team* rivals = _owner ? _owner->rivalTeam() : nullptr;
  if (!rivals) return false;
  return std::any_of(rivals->players.begin(), rivals->players.end(), [&](const Player* p) {
    return std::any_of(areas.begin(), areas.end(), [&](const Area& a) { return a.InArea(p->position(), kRivalMargin); });
  });
}
