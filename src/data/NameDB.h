#pragma once
#include <string>
#include <string_view>

#include "data/NameData.h"
#include "foundation/Ref.h"

template <class T>
class RecordSchema;
class DataObj;

// The user's names file: the overrides in the order they were added.
class NameDB {
 public:
  static constexpr std::string_view validDataVersion = "1.7";
  static constexpr const char* kFileName = "namedb.txt";

  std::string dataVersion;
  List<Ref<NameData>> names;

  static void Describe(RecordSchema<NameDB>& schema);

  // The loaded names database of the run.
  static Ref<NameDB> _data;

  // Loads the user's names file (older files hold a bare list), merges the shipped names while
  // validUpdateDate ("day.month.year") has not begun, and saves it at the current version.
  static void Initialize(const std::string& validUpdateDate);
  // Start-up state again: no names loaded.
  static void Reset() { _data = nullptr; }
  // The first entry for obj's id and data type, or null.
  static Ref<NameData> Find(const DataObj& obj);
  // The name of Find(obj), or empty.
  static std::string GetName(const DataObj& obj);
  // Sets obj's entry, appending one when there is none; the file is written by Save.
  static void SetName(const DataObj& obj, const std::string& value);
  static void RemoveName(const DataObj& obj);
  // Appends the entries whose object has none yet; the user's own names always win.
  static void Add(const List<Ref<NameData>>& list);
  static void Save();

 private:
  // The loaded database, or an empty one made in memory when none was loaded.
  static NameDB& Data();
};
