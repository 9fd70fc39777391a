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
  if (first == std::string::npos) return "";
  auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::string LowerName(DataType type) {
  switch (type) {
    case DataType::Org: return "org";
    case DataType::Team: return "team";
    case DataType::Player: return "player";
    default: return "none";
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// The boots colours the player models offer.
constexpr std::array<std::string_view, 8> kBootsColors = {"1A1A1A", "F2F2F2", "D32F2F", "1E5BD8",
                                                         "F5D020", "FF7A00", "2EB82E", "FF4FA0"};

using SafeIntParts = std::array<std::int32_t, 3>;  // _data, _offset1, _offset2
static_assert(std::is_trivially_copyable_v<SafeInt> && sizeof(SafeInt) == sizeof(SafeIntParts));
}  // namespace

Ref<OrgData> RecordLinks::GetOrg(std::int32_t id) {
  auto list = ResourcesManager::LoadData<OrgDataList>("Data/orgs");
  if (!list) return nullptr;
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
  if (!obj._name.empty()) return obj._name;
  DataType type = GetDataType(obj);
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
  if (maxLength >= 0 && name.size() > static_cast<std::size_t>(maxLength)) name = Trim(name.substr(0, maxLength));
  if (isUpper)
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

void RecordLinks::Refresh(DataObj& obj) {
  obj._name.clear();
  if (auto* player = dynamic_cast<PlayerData*>(&obj)) player->OnNameChanged();
  if (auto* team = dynamic_cast<TeamData*>(&obj)) {
    team->_byName.clear();
    team->_shortName.clear();
  }
}

std::shared_ptr<platform::Sprite> RecordLinks::GetLogo(const DataObj& obj) {
  std::string stem = LowerName(GetDataType(obj)) + "_" + std::to_string(obj.id);
  if (auto user = FileManager::LoadSprite(FilePath::Logos(), stem + ".png")) return user;
  return ResourcesManager::LoadSprite("Logos/" + stem);
}

std::string RecordLinks::GetStatus(const OrgData& org, std::int32_t season, std::int32_t week, Phase phase) {
  if (IsLeague(org)) return "Season " + std::to_string(season) + "  |  Week " + std::to_string(week);
  if (IsTournament(org)) return PhaseExt::ToName(phase);
  return "";
}

std::int32_t RecordLinks::GetMaxTeamStrength(const OrgData& org) {
  if (org.level == 1 || IsTournament(org)) return 950;
  return org.level == 2 ? 750 : 550;
}

Ref<PlayerData> RecordLinks::GetPlayer(const TeamData& team, std::int32_t playerId) {
  for (const Ref<PlayerData>& player : team.players)
    if (player && player->id == playerId) return player;
  return nullptr;
}

std::int32_t RecordLinks::GetValue(const SafeInt& value) {
  auto parts = std::bit_cast<SafeIntParts>(value);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(parts[0]) + static_cast<std::uint32_t>(parts[2]) -
                                   static_cast<std::uint32_t>(parts[1]));
}

SafeInt RecordLinks::MakeSafeInt(std::int32_t value) {
  std::int32_t offset1 = platform::Random::Range(-10000, 10000);
  std::int32_t offset2 = platform::Random::Range(-10000, 10000);
  auto data = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(offset1) -
                                        static_cast<std::uint32_t>(offset2));
  return SafeInt(data, offset1, offset2);
}

ColorX RecordLinks::ToColor(std::string_view hex) {
  if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return ColorX(0, 0, 0, 1);
  std::array<float, 4> c = {0, 0, 0, 1};
  for (std::size_t i = 0; i < hex.size() / 2; ++i) {
    int high = HexDigit(hex[2 * i]), low = HexDigit(hex[2 * i + 1]);
    if (high < 0 || low < 0) return ColorX(0, 0, 0, 1);
    c[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return ColorX(c[0], c[1], c[2], c[3]);
}

int RecordLinks::RandomResult(std::span<const int> rates) {
  long total = 0;
  for (int rate : rates) total += std::max(rate, 0);
  if (total <= 0) return 0;
  long r = platform::Random::Range(0, static_cast<int>(std::min<long>(total, INT32_MAX)));
  long sum = 0;
  for (std::size_t i = 0; i < rates.size(); ++i) {
    sum += std::max(rates[i], 0);
    if (sum > r) return static_cast<int>(i);
  }
  return 0;
}

ColorX RecordLinks::GetRandomBootsColor() {
  return ToColor(kBootsColors[platform::Random::Range(0, static_cast<int>(kBootsColors.size()))]);
}
