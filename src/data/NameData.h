#pragma once
#include <cstdint>
#include <string>

#include "data/DataType.h"

template <class T>
class RecordSchema;

// One name override: (id, type) names the object, name is what the game shows for it.
class NameData {
 public:
  std::int32_t id = 0;
  DataType type{};
  std::string name;

  static void Describe(RecordSchema<NameData>& schema);
};
