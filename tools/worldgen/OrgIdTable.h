#pragma once
#include <string_view>
#include <vector>

// The fixed plan of organisation ids by code.
class OrgIdTable {
 public:
  struct Entry {
    std::string_view code;
    int id;
  };
  static const std::vector<Entry>& Entries();
  // The planned id of a code, or 0 when the plan has none.
  static int IdOf(std::string_view code);
};
