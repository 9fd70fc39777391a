#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "data/DataObj.h"
#include "data/DataType.h"
#include "data/OrgData.h"
#include "data/Phase.h"
#include "data/TeamData.h"
#include "foundation/Ref.h"
#include "foundation/color/ColorX.h"
#include "foundation/util/SafeInt.h"

namespace platform {
class Sprite;
}

// What the career, match and player records ask of the organisation, team and name records, of
// colours, masked integers and weighted draws: one place for every such question, answered
// from the records' fields.
class RecordLinks {
 public:
  // Fresh copies from the shipped lists, or null / empty when there is none.
  static Ref<OrgData> GetOrg(std::int32_t id);
  static Ref<TeamData> GetTeam(std::int32_t id);
  static List<Ref<TeamData>> GetTeams();

  static DataType GetDataType(const DataObj& obj);
  // The shown name: the user's override from the names database, else name2 (cached).
  static const std::string& GetName(DataObj& obj);
  // The short or full shown name, cut to maxLength and trimmed when longer, upper-cased when
  // isUpper.
  static std::string GetName(DataObj& obj, bool isShort, bool isUpper, int maxLength);
  // Forgets the cached names and images, so that renames and new logos show (logos are not
  // cached yet: GetLogo reads them each time).
  static void Refresh(DataObj& obj);
  // The user's logo in the logos folder, else the shipped one; null when neither exists.
  static std::shared_ptr<platform::Sprite> GetLogo(const DataObj& obj);

  static bool IsLeague(const OrgData& org) { return org.type == OrgType::League; }
  static bool IsTournament(const OrgData& org) { return org.type == OrgType::Tournament; }
  static bool IsClubLeague(const OrgData& org) { return IsLeague(org) && org.teamType == TeamType::Club; }
  // "Season 2  |  Week 5" for a league, the phase name for a tournament.
  static std::string GetStatus(const OrgData& org, std::int32_t season, std::int32_t week, Phase phase);
  // The cap of the user's team strength: 950 at level 1 or in a tournament, 750 at level 2, else 550.
  static std::int32_t GetMaxTeamStrength(const OrgData& org);
  static Ref<PlayerData> GetPlayer(const TeamData& team, std::int32_t playerId);

  static ColorX GetRandomBootsColor();
};
