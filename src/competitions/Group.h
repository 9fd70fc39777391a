#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/TeamData.h"
#include "foundation/Ref.h"

// One group of a group stage while it is drawn. Only the teams' and matches' groupId are saved.
class Group {
 public:
  explicit Group(std::int32_t id) : id(id) {}

  std::int32_t id = 0;
  List<Ref<TeamData>> teams;

  // "GROUP - A" for group 1 ... "GROUP - H" for group 8; "GROUP - " for 0.
  static std::string ToName(std::int32_t groupId);
  // The distinct countries of the group's teams, in order of first appearance.
  List<std::string> GetCountries() const;
  bool HasCountry(const std::string& country) const;

 private:
  static constexpr std::array<std::string_view, 9> _groupNames = {"", "A", "B", "C", "D", "E", "F", "G", "H"};
};
