/*
 * Takes raw bytes through reading, checking, merging and saving, with Import driving the steps.
 * NameDB::_data points to the merged copy during the merge and the save, and goes back to the
 * former database if the save throws.
 */
#include "data/NamesImport.h"

#include <exception>
#include <unordered_set>

#include "data/NameDB.h"
#include "data/OrgData.h"
#include "data/TeamData.h"
#include "data/players/PlayerData.h"
#include "foundation/FileManager.h"
#include "foundation/FilePath.h"

namespace {
using IdSet = std::unordered_set<std::int32_t>;

template <class T>
IdSet Ids(const List<Ref<T>>& list) {
  IdSet ids;
  for (const Ref<T>& item : list)
    if (item) ids.insert(item->id);
  return ids;
}

// Length and visible characters are both counted in bytes, so a single é already counts as two.
// The unsigned type matters: as negative values, the bytes of accented letters would be refused as
// control characters.
bool UsableName(const std::string& name) {
  if (name.empty() || name.size() > NamesImport::kMaxNameLength) return false;
  int visible = 0;
  for (unsigned char c : name) {
    if (c < ' ' || c == 0x7F) return false;
    if (c != ' ') ++visible;
  }
  return visible >= 2;
}
}  // namespace

List<Ref<NameData>> NamesImport::Read(const std::vector<std::uint8_t>& bytes) {
  // A database without names falls through to the bare list. If that yields nothing either, the
  // empty result makes Check report corrupt data.
  if (auto db = FileManager::ConvertData<NameDB>(bytes); db && !db->names.empty()) return db->names;
  if (auto list = FileManager::ConvertData<List<Ref<NameData>>>(bytes); list && !list->empty()) return *list;
  return {};
}

std::string NamesImport::Check(const List<Ref<NameData>>& names) {
  if (names.empty()) return kCorruptText;
  if (names.size() > kMaxEntries) return "The names file holds too many names.";
  IdSet orgs = Ids(OrgData::GetOrgs()), teams = Ids(TeamData::GetTeams()), players = Ids(PlayerData::GetPlayers());
  for (const Ref<NameData>& entry : names) {
    if (!entry) return kCorruptText;
    // Any other data type leaves the pointer null, and one such entry refuses the whole file.
    const IdSet* known = entry->type == DataType::Org ? &orgs : entry->type == DataType::Team ? &teams
                         : entry->type == DataType::Player                                  ? &players
                                                                                            : nullptr;
    if (!known || !known->contains(entry->id)) return kCorruptText;
    if (!UsableName(entry->name)) return kCorruptText;
  }
  return {};
}

std::string NamesImport::Import(const std::vector<std::uint8_t>& bytes) {
  List<Ref<NameData>> names = Read(bytes);
  if (std::string error = Check(names); !error.empty()) return error;
  // The merge goes into a copy; the names in use change only once the copy is on the disk.
  auto merged = std::make_shared<NameDB>();
  if (NameDB::_data) {
    merged->dataVersion = NameDB::_data->dataVersion;
    for (const Ref<NameData>& entry : NameDB::_data->names)
      if (entry) merged->names.push_back(std::make_shared<NameData>(*entry));
  }
  Ref<NameDB> previous = NameDB::_data;
  // Add works on NameDB::_data, so the copy must be in place before the merge.
  NameDB::_data = merged;
  NameDB::Add(names);
  merged->dataVersion = std::string(NameDB::validDataVersion);
  try {
    FileManager::SaveData(FilePath::Data(), NameDB::kFileName, *merged);
  } catch (const std::exception& e) {
    NameDB::_data = previous;
    return e.what();
  }
  return {};
}
