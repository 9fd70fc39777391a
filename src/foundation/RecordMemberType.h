#pragma once
#include <cstdint>
#include <string>

#include "foundation/RecordFormat.h"

// The declared type of one member (or of an array's elements) in class metadata.
struct RecordMemberType {
  BinaryType binaryType = BinaryType::Primitive;
  PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
  std::string className;                          // SystemClass and Class
  std::int32_t libraryId = 0;                     // Class

  bool operator==(const RecordMemberType&) const = default;
};
