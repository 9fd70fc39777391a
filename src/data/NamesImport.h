#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/NameData.h"
#include "foundation/Records.h"

// A names file from outside (a download): read as a names database or a bare list of names,
// every entry checked, merged into a copy of the names database, that copy saved, and only
// then used. A file that fails any step leaves the names database and its file as they were.
class NamesImport {
 public:
  // The most entries a names file may hold and the longest name, in bytes.
  static constexpr std::size_t kMaxEntries = 50000;
  static constexpr std::size_t kMaxNameLength = 48;
  static constexpr const char* kCorruptText = "Incorrect or corrupt data!";

  // Empty on success, else the message to show.
  static std::string Import(const std::vector<std::uint8_t>& bytes);
  // The entries of bytes, or none when they are not a names file.
  static List<Ref<NameData>> Read(const std::vector<std::uint8_t>& bytes);
  // Empty when every entry names a known competition, team or player with a usable name.
  static std::string Check(const List<Ref<NameData>>& names);
};
