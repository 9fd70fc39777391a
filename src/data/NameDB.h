#pragma once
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
};
