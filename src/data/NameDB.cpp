/*
 * Keeps the name overrides in memory and on disk. Initialize loads or creates the database, may
 * merge the shipped names and brings the stored version up to date. Lookups and edits then share
 * _data, and an edit made here reaches the file through Save. An entry is found by id and data
 * type together, by a scan from the front.
 */
#include "data/NameDB.h"

#include <algorithm>
#include <exception>

#include "data/DataObj.h"
#include "foundation/DataVersion.h"
#include "foundation/FileManager.h"
#include "foundation/FilePath.h"
#include "foundation/RecordCodec.h"
#include "foundation/ResourcesManager.h"
#include "foundation/util/Utils.h"
#include "platform/DateTime.h"
#include "platform/Log.h"

Ref<NameDB> NameDB::_data;

namespace {
const char* const kFile = NameDB::kFileName;

bool Names(const Ref<NameData>& entry, std::int32_t id, DataType type) {
  return entry && entry->id == id && entry->type == type;
}

// A date that cannot be parsed counts as past, so the shipped names are not merged.
bool DateStillAhead(const std::string& text) {
  try {
    return Utils::StrToDate(text) > platform::DateTime::Now();
  } catch (const std::exception&) {
    return false;
  }
}
}  // namespace

void NameDB::Describe(RecordSchema<NameDB>& schema) {
  schema.Name("NameDB");
  schema.Field("dataVersion", &NameDB::dataVersion);
  schema.Field("names", &NameDB::names);
}

NameDB& NameDB::Data() {
  if (!_data) {
    _data = std::make_shared<NameDB>();
    _data->dataVersion = "0.0";
  }
  return *_data;
}

Ref<NameData> NameDB::Find(const DataObj& obj) {
  if (!_data) return nullptr;
  DataType type = obj.dataType();
  for (const Ref<NameData>& entry : _data->names)
    if (Names(entry, obj.id, type)) return entry;
  return nullptr;
}

std::string NameDB::GetName(const DataObj& obj) {
  Ref<NameData> entry = Find(obj);
  return entry ? entry->name : std::string();
}

void NameDB::SetName(const DataObj& obj, const std::string& value) {
  Ref<NameData> entry = Find(obj);
  if (!entry) {
    entry = std::make_shared<NameData>();
    entry->id = obj.id;
    entry->type = obj.dataType();
    Data().names.push_back(entry);
  }
  entry->name = value;
}

void NameDB::RemoveName(const DataObj& obj) {
  Ref<NameData> entry = Find(obj);
  if (!entry) return;
  auto& names = _data->names;
  // The search compares pointers, and entry came from this same list, so it is always found.
  names.erase(std::find(names.begin(), names.end(), entry));
}

void NameDB::Add(const List<Ref<NameData>>& list) {
  if (list.empty()) return;
  auto& names = Data().names;
  if (names.empty()) {
    names = list;
    return;
  }
  // The list being searched grows during the loop, so of two new entries for one object only the
  // first is kept.
  for (const Ref<NameData>& entry : list) {
    if (!entry) continue;
    bool known = std::any_of(names.begin(), names.end(), [&](const Ref<NameData>& n) { return Names(n, entry->id, entry->type); });
    if (!known) names.push_back(entry);
  }
}

void NameDB::Save() {
  // Data() also creates the database when there is none, which makes the dereference on the next
  // line valid.
  Data().dataVersion = std::string(validDataVersion);
  FileManager::SaveData(FilePath::Data(), kFile, *_data);
}

void NameDB::Initialize(const std::string& validUpdateDate) {
  _data = FileManager::LoadData<NameDB>(FilePath::Data(), kFile);
  if (!_data) {
    _data = std::make_shared<NameDB>();
    // "0.0" differs from validDataVersion, so a new or converted database does not stop at the
    // equality check below.
    _data->dataVersion = "0.0";
    if (auto older = FileManager::LoadData<List<Ref<NameData>>>(FilePath::Data(), kFile)) {
      Add(*older);
      platform::Log::Info("Ndb->Converted()");
    } else {
      // Neither form could be read. This has to happen before the save below, which writes under
      // the same file name.
      FileManager::KeepAside(FilePath::Data(), kFile);
    }
  }
  if (_data->dataVersion == validDataVersion) return;
  // A database of a newer version is still used in memory, but it is neither merged nor written
  // back.
  if (DataVersion::IsNewer(_data->dataVersion, std::string(validDataVersion))) {
    platform::Log::Info("names database of a newer version " + _data->dataVersion + " left as it is");
    return;
  }
  bool mergeShipped = DateStillAhead(validUpdateDate);
  if (auto shipped = ResourcesManager::LoadData<NameDB>("Data/ndb"); shipped && mergeShipped) {
    Add(shipped->names);
    platform::Log::Info("Ndb->Updated()");
  }
  try {
    // A failed save is only logged, and the run goes on with the names in memory.
    Save();
  } catch (const std::exception& e) {
    platform::Log::Error(std::string("names database not saved: ") + e.what());
  }
}
