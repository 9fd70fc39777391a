#pragma once
#include <string>
#include <string>
#include <string_view>

#include "data/NameData.h"
#include "foundation/Ref.h"

template <class T>
class RecordSchema;

// The user's names file: the overrides in the order they were added.
class NameDB {
 public:
  static constexpr std::string_view validDataVersion = "1.7";

  std::string dataVersion;
  List<Ref<NameData>> names;

  static void Describe(RecordSchema<NameDB>& schema);

  // The loaded names database of the run.
  static Ref<NameDB> _data;

  // Loads the user's names file (older files hold a bare list), merges the shipped names while
  // validUpdateDate ("day.month.year") has not begun, and saves it at the current version.
  static void Initialize(const std::string& validUpdateDate);
  // Appends the entries whose object has none yet; the user's own names always win.
  static void Add(const List<Ref<NameData>>& list);
  static void Save();
};
