#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/RecordMemberType.h"
#include "foundation/RecordValue.h"

struct RecordClassInfo;

// One object of a parsed stream: a class instance, an array or a string.
struct RecordObject {
  enum class Kind : std::uint8_t { Class, Array, String };

  Kind kind = Kind::Class;
  std::int32_t id = 0;
  const RecordClassInfo* classInfo = nullptr;  // Class
  RecordMemberType element;                    // Array: the element type
  std::int32_t length = 0;                     // Array: the number of slots
  // Class: the member values in metadata order. Array of objects or strings: the slots, runs
  // of nulls kept as one value each.
  std::vector<RecordValue> values;
  // String: the text. Array of primitives: the raw little-endian slots.
  std::string data;
};
