/*
 * Answers questions that span several records: organisations and teams by id, shown names, logos,
 * status lines and strength caps. Lookups by id go through the shipped lists, which are requested
 * from ResourcesManager on each call. Shown names are cached in the object itself: GetName fills
 * _name and Refresh empties it, so a rename shows only after Refresh. Logos are looked up by a
 * name built from the object's type and id.
 */
#include "data/RecordLinks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <type_traits>

#include "data/NameDB.h"
#include "data/OrgDataList.h"
#include "data/PhaseExt.h"
#include "data/TeamDataList.h"
#include "data/players/PlayerData.h"
#include "foundation/FileManager.h"
#include "foundation/FilePath.h"
#include "foundation/ResourcesManager.h"
#include "platform/Random.h"

namespace {
std::string Trim(const std::string& text) {
  auto first = text.find_first_not_of(" \t\r\n");
  // Text of nothing but whitespace ends here; going on would pass npos to substr, which throws.
  if (first == std::string::npos) return "";
  auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// These words begin the logo names, as in "team_12", so changing one means renaming the images.
std::string LowerName(DataType type) {
  switch (type) {
    case DataType::Org: return "org";
    case DataType::Team: return "team";
    case DataType::Player: return "player";
    default: return "none";
  }
}

// The boots colours the player models offer.
constexpr std::array<std::string_view, 8> kBootsColors = {"1A1A1A", "F2F2F2", "D32F2F", "1E5BD8",
                                                         "F5D020", "FF7A00", "2EB82E", "FF4FA0"};
}  // namespace

Ref<OrgData> RecordLinks::GetOrg(std::int32_t id) {
  auto list = ResourcesManager::LoadData<OrgDataList>("Data/orgs");
  if (!list) return nullptr;
  // Null entries are skipped, and the first match wins when an id occurs twice.
  auto found = std::find_if(list->orgs.begin(), list->orgs.end(), [&](const Ref<OrgData>& o) { return o && o->id == id; });
  return found == list->orgs.end() ? nullptr : *found;
}

Ref<TeamData> RecordLinks::GetTeam(std::int32_t id) {
  for (const Ref<TeamData>& team : GetTeams())
    if (team && team->id == id) return team;
  return nullptr;
}

List<Ref<TeamData>> RecordLinks::GetTeams() {
  auto list = ResourcesManager::LoadData<TeamDataList>("Data/teams");
  return list ? list->teams : List<Ref<TeamData>>();
}

DataType RecordLinks::GetDataType(const DataObj& obj) {
  if (dynamic_cast<const OrgData*>(&obj)) return DataType::Org;
  if (dynamic_cast<const TeamData*>(&obj)) return DataType::Team;
  if (dynamic_cast<const PlayerData*>(&obj)) return DataType::Player;
  return DataType::None;
}

const std::string& RecordLinks::GetName(DataObj& obj) {
  // An empty _name means "not looked up yet".
  if (!obj._name.empty()) return obj._name;
  DataType type = GetDataType(obj);
  // The id alone is not enough, since a team and a player can have the same number; the type must
  // match too. An override with an empty name is passed over, and without a names database name2
  // is used.
  if (NameDB::_data)
    for (const Ref<NameData>& entry : NameDB::_data->names)
      if (entry && entry->id == obj.id && entry->type == type && !entry->name.empty()) return obj._name = entry->name;
  return obj._name = obj.name2;
}

std::string RecordLinks::GetName(DataObj& obj, bool isShort, bool isUpper, int maxLength) {
  std::string name;
  if (!isShort) name = GetName(obj);
  else if (auto* player = dynamic_cast<PlayerData*>(&obj)) name = player->shortName();
  else name = obj._shortName;
  // A negative maxLength means no limit. The trim removes a space left at the cut: "Real Madrid"
  // cut to 5 is "Real ", which becomes "Real".
  if (maxLength >= 0 && name.size() > static_cast<std::size_t>(maxLength)) name = Trim(name.substr(0, maxLength));
  if (isUpper)
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

void RecordLinks::Refresh(DataObj& obj) {
  obj._name.clear();
  if (auto* player = dynamic_cast<PlayerData*>(&obj)) player->OnNameChanged();
  if (auto* team = dynamic_cast<TeamData*>(&obj)) {
    // Both are derived from the shown name, so they have to be made again after a rename.
    team->_byName.clear();
    team->_shortName.clear();
  }
}

std::shared_ptr<platform::Sprite> RecordLinks::GetLogo(const DataObj& obj) {
  std::string stem = LowerName(GetDataType(obj)) + "_" + std::to_string(obj.id);
  // For team 12 this tries "team_12.png" in the logos folder, then the resource "Logos/team_12".
  if (auto user = FileManager::LoadSprite(FilePath::Logos(), stem + ".png")) return user;
  return ResourcesManager::LoadSprite("Logos/" + stem);
}

std::string RecordLinks::GetStatus(const OrgData& org, std::int32_t season, std::int32_t week, Phase phase) {
  if (IsLeague(org)) return "Season " + std::to_string(season) + "  |  Week " + std::to_string(week);
  if (IsTournament(org)) return PhaseExt::ToName(phase);
  return "";
}

std::int32_t RecordLinks::GetMaxTeamStrength(const OrgData& org) {
  // The tournament test comes before the level is used further, so a tournament at level 3 still
  // gives 950.
  if (org.level == 1 || IsTournament(org)) return 950;
  return org.level == 2 ? 750 : 550;
}

Ref<PlayerData> RecordLinks::GetPlayer(const TeamData& team, std::int32_t playerId) {
  for (const Ref<PlayerData>& player : team.players)
    if (player && player->id == playerId) return player;
  return nullptr;
}

ColorX RecordLinks::GetRandomBootsColor() {
  return ColorX(std::string(kBootsColors[platform::Random::Range(0, static_cast<int>(kBootsColors.size()))]));
}
