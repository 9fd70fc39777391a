#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/RecordMemberType.h"

// Class metadata: the name, the library (none for system classes) and the members in order.
struct RecordClassInfo {
  std::string name;
  bool isSystem = false;
  std::int32_t libraryId = 0;
  std::vector<std::string> memberNames;
  std::vector<RecordMemberType> memberTypes;
  // Set when a stream's class is parsed: its place among the stream's classes, and whether it
  // is a class of the game's library.
  std::int32_t index = -1;
  bool ofGameLibrary = false;
};
