#pragma once
#include <string>

#include "data/Jersey.h"
#include "data/OrgData.h"
#include "data/PlayerSquadInfo.h"
#include "data/PositioningData.h"
#include "data/TeamData.h"
#include "foundation/Ref.h"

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

  // A new sheet for team, which becomes team.info, with the team's strength. The user's team
  // plays his line-up (Formation::GetUserSquad) under the name the board gives it and with his
  // stored positioning sliders; any other team a formation drawn from the five, filled with its
  // best players, default sliders and its oldest player as captain. With createJersey its kits
  // to choose from: the user's profile kits, another team's stored profile kits (its first two
  // outfield kits and its keeper kits) or, without a profile, the kits made from its record.
  // The kits worn are left for ChooseJerseys. With org, players unfit to play in it give their
  // slots to fit ones off the sheet (Formation::ReplaceUnfitPlayers) before the captain is named.
  static Ref<TeamInfo> Create(TeamData& team, bool createJersey, const Ref<OrgData>& org = nullptr);
  // The kits worn: the home side its first kit, the away side its kit farthest in colour from
  // it, and each goalkeeper the kit farthest from both outfield kits.
  static void ChooseJerseys(TeamInfo& home, TeamInfo& away);
  // For a shootout-only match: the same number of entries, the squad's goalkeeper first, then
  // team's outfield players by finishing, best first; each at his own position with no slot.
  static void MakeShootoutGameSquad(TeamInfo& sheet, const TeamData& team);
  // The captain is the oldest squad player; the earlier in the squad on equal ages.
  void DefineCaptain();
};
