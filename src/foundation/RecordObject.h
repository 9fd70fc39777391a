#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "foundation/RecordFormat.h"
#include "foundation/RecordValue.h"

struct RecordClassInfo;

// One object of a parsed stream: a class instance, an array or a string. Its values and its
// text belong to the graph that holds it.
struct RecordObject {
  enum class Kind : std::uint8_t { Class, Array, String };
  // An array's element type as its record declares it, the class name kept by the graph.
  struct Element {
    BinaryType binaryType = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
    std::int32_t libraryId = 0;                     // Class
    std::string_view className;                     // SystemClass and Class
  };

  Kind kind = Kind::Class;
  std::int32_t id = 0;
  const RecordClassInfo* classInfo = nullptr;  // Class
  Element element;                             // Array
  std::int32_t length = 0;                     // Array: the number of slots
  // Class: the member values in metadata order. Array of objects or strings: the slots, runs
  // of nulls kept as one value each.
  std::span<const RecordValue> values;
  // String: the text. Array of primitives: the raw little-endian slots.
  std::string_view data;
};
