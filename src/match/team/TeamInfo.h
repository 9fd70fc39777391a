#pragma once
#include <string>

#include "data/Jersey.h"
#include "data/PositioningData.h"
#include "data/OrgData.h"
#include "data/TeamData.h"
#include "foundation/Ref.h"
#include "match/team/PlayerSquadInfo.h"

// A team's sheet for one match: who plays where, the formation's name, the positioning sliders,
// its strength and its kits. Made before every match and never saved.
class TeamInfo {
 public:
  int strength = 0;
  Ref<Jersey> jersey;
  Ref<Jersey> gkJersey;
  List<Ref<Jersey>> jerseys;
  List<Ref<Jersey>> gkJerseys;
  std::string formationName;
  List<PlayerSquadInfo> squad;  // by field position
  List<PositioningData> defensivePos;
  List<PositioningData> offensivePos;

  Ref<Jersey> GetJersey(bool isGk) const { return isGk ? gkJersey : jersey; }

  // A new sheet for team: its first eleven (players unfit for org sit out), each slot at its
  // kick-off point for the side that defends the goal at goalPosition, facing goalForward into
  // the pitch; with createJersey its kits to choose from, its stored profile's when it has one.
  // The kits worn are left for ChooseJerseys. Null without a team.
  static Ref<TeamInfo> Create(const Ref<TeamData>& team, const Ref<OrgData>& org, bool createJersey,
                              platform::Vector3 goalPosition, platform::Vector3 goalForward,
                              platform::Vector3 goalLeft);
  // The kits worn: the home side its first kit, the away side its kit farthest in colour from
  // it, and each goalkeeper the kit farthest from both outfield kits.
  static void ChooseJerseys(TeamInfo& home, TeamInfo& away);
  // For a shootout-only match: the same number of entries, the squad's goalkeeper first, then
  // team's outfield players by finishing, best first; each at his own position with no slot.
  static void MakeShootoutGameSquad(TeamInfo& sheet, const TeamData& team);
  // The captain is the oldest squad player; the earlier in the squad on equal ages.
  void DefineCaptain();
  // Where a slot of that field position stands at kick-off for the side defending a goal at
  // goalPosition: index is its place among the slots of the same position and count their
  // number, spread across the pitch.
  static platform::Vector3 GetSlotPoint(FieldPos pos, int index, int count, platform::Vector3 goalPosition,
                                        platform::Vector3 goalForward, platform::Vector3 goalLeft);
};
