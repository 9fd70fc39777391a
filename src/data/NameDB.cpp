#include "data/NameDB.h"

#include <algorithm>
#include <exception>

#include "foundation/FileManager.h"
#include "foundation/FilePath.h"
#include "foundation/RecordCodec.h"
#include "foundation/ResourcesManager.h"
#include "foundation/util/Utils.h"
#include "platform/DateTime.h"
#include "platform/Log.h"

Ref<NameDB> NameDB::_data;

void NameDB::Describe(RecordSchema<NameDB>& schema) {
  schema.Name("NameDB");
  schema.Field("dataVersion", &NameDB::dataVersion);
  schema.Field("names", &NameDB::names);
}

void NameDB::Add(const List<Ref<NameData>>& list) {
  if (list.empty()) return;
  auto& names = _data->names;
  if (names.empty()) {
    names = list;
    return;
  }
  for (const Ref<NameData>& entry : list) {
    if (!entry) continue;
    bool known = std::any_of(names.begin(), names.end(), [&](const Ref<NameData>& n) {
      return n && n->id == entry->id && n->type == entry->type;
    });
    if (!known) names.push_back(entry);
  }
}

void NameDB::Save() {
  _data->dataVersion = std::string(validDataVersion);
  FileManager::SaveData(FilePath::Data(), "namedb.txt", *_data);
}

namespace {
bool DateStillAhead(const std::string& text) {
  try {
    return Utils::StrToDate(text) > platform::DateTime::Now();
  } catch (const std::exception&) {
    return false;
  }
}
}  // namespace

void NameDB::Initialize(const std::string& validUpdateDate) {
  _data = FileManager::LoadData<NameDB>(FilePath::Data(), "namedb.txt");
  if (!_data) {
    _data = std::make_shared<NameDB>();
    _data->dataVersion = "0.0";
    if (auto older = FileManager::LoadData<List<Ref<NameData>>>(FilePath::Data(), "namedb.txt")) {
      Add(*older);
      platform::Log::Info("Ndb->Converted()");
    }
  }
  if (_data->dataVersion == validDataVersion) return;
  bool mergeShipped = DateStillAhead(validUpdateDate);
  if (auto shipped = ResourcesManager::LoadData<NameDB>("Data/ndb"); shipped && mergeShipped) {
    Add(shipped->names);
    platform::Log::Info("Ndb->Updated()");
  }
  try {
    Save();
  } catch (const std::exception& e) {
    platform::Log::Error(std::string("names database not saved: ") + e.what());
  }
}
