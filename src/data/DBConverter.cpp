#include "data/DBConverter.h"

#include <algorithm>
#include <stdexcept>

#include "data/NameDB.h"
#include "data/OrgDataList.h"
#include "data/TeamData.h"
#include "data/TeamDataList.h"
#include "data/players/PlayerDataList.h"
#include "foundation/FileManager.h"
#include "foundation/JsonConverter.h"
#include "foundation/ResourcesManager.h"
#include "platform/Content.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace {
// The list member of each shipped root.
List<Ref<OrgData>>& Items(OrgDataList& root) { return root.orgs; }
List<Ref<TeamData>>& Items(TeamDataList& root) { return root.teams; }
List<Ref<PlayerData>>& Items(PlayerDataList& root) { return root.players; }

std::string ReadExport(const std::string& path) {
  auto bytes = platform::Files::ReadAll(path, DBConverter::maxExportBytes);
  if (!bytes) {
    bool exists = platform::Files::Exists(path);
    throw std::runtime_error(path + (exists ? ": unreadable, or larger than 64 MB" : ": no such file"));
  }
  return std::string(bytes->begin(), bytes->end());
}

void Write(const std::string& folder, const std::string& file, const auto& root) {
  try {
    FileManager::SaveData(folder, file, root);
  } catch (const std::exception& e) {
    throw std::runtime_error(folder + file + ": not written: " + e.what());
  }
}

void RequireShipped(const std::string& resource) {
  if (ResourcesManager::Find(resource, {".bytes", ".txt", ""}).empty()) {
    throw std::runtime_error("the running build ships no " + resource + " (looked in " + platform::Content::root() +
                             "/resources/)");
  }
}
}  // namespace

void DBConverter::Report(const std::string& line) const {
  if (log) {
    log(line);
  } else {
    platform::Log::Info(line);
  }
}

template <class Record, class Root>
std::size_t DBConverter::Convert(const std::string& name, const std::string& line) {
  std::string path = dataLoadPath + name + ".json";
  std::string error;
  std::optional<List<Ref<Record>>> list = JsonConverter::ConvertDataList<Record>(ReadExport(path), &error);
  if (!list) throw std::runtime_error(path + ": " + error);
  auto hole = std::find(list->begin(), list->end(), nullptr);
  if (hole != list->end()) throw std::runtime_error(path + ": list[" + std::to_string(hole - list->begin()) + "] is null");
  Root root;
  Items(root) = std::move(*list);
  Write(dataSavePath, name + ".bytes", root);
  std::size_t count = Items(root).size();
  Report(line + std::to_string(count) + "]");
  return count;
}

std::size_t DBConverter::ConvertOrgs() { return Convert<OrgData, OrgDataList>("orgs", "Orgs Converted ["); }
std::size_t DBConverter::ConvertTeams() { return Convert<TeamData, TeamDataList>("teams", "Teams Converted ["); }
std::size_t DBConverter::ConvertPlayers() { return Convert<PlayerData, PlayerDataList>("players", "Players Converted ["); }

std::size_t DBConverter::ConvertNames() {
  RequireShipped("Data/players");
  RequireShipped("Data/teams");
  PlayerData::Initialize();
  List<Ref<TeamData>> german = TeamData::GetTeams();
  std::erase_if(german, [](const Ref<TeamData>& team) { return team->country != "DE"; });
  auto isGermanTeam = [&](std::int32_t id) {
    return std::any_of(german.begin(), german.end(), [&](const Ref<TeamData>& team) { return team->id == id; });
  };

  NameDB table;
  table.dataVersion = std::string(NameDB::validDataVersion);
  for (const Ref<PlayerData>& player : PlayerData::_players) {
    if (!player || player->country == "DE" || isGermanTeam(player->ct_id) || isGermanTeam(player->nt_id)) continue;
    auto entry = std::make_shared<NameData>();
    entry->id = player->id;
    entry->type = DataType::Player;
    entry->name = player->name1;
    table.names.push_back(entry);
  }
  Write(dataSavePath, "ndb.bytes", table);
  Report("Ndb Converted [" + std::to_string(table.names.size()) + "]");
  return table.names.size();
}

void DBConverter::Run() {
  ConvertOrgs();
  ConvertTeams();
  ConvertPlayers();
  ConvertNames();
}
