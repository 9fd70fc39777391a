#pragma once
#include <cstdint>
#include <string>

#include "data/TeamData.h"
#include "foundation/Ref.h"

namespace platform {
class Component;
}

// One row of a standings table.
class RankInfo {
 public:
  explicit RankInfo(Ref<TeamData> team) : team(std::move(team)) {}
  virtual ~RankInfo() = default;

  std::int32_t rank = 0;
  std::int32_t played = 0;
  std::int32_t won = 0;
  std::int32_t drawn = 0;
  std::int32_t lost = 0;
  std::int32_t gf = 0;
  std::int32_t ga = 0;
  std::int32_t gd = 0;
  std::int32_t points = 0;
  Ref<TeamData> team;

  // Table order: more points first, then the greater goal difference, then more goals for;
  // -1 puts this row first, 0 when all three are level.
  virtual int CompareTo(const RankInfo& other) const;
  // Level on points, goal difference and goals for.
  bool Equals(const RankInfo& other) const;
  // "+2", "0", "-2".
  std::string GoalDifference() const;
  // The order of the teams' shown names.
  int CompareToName(const RankInfo& other) const;
  // Adds one match's result from this team's side.
  void AddMatch(int score, int rivalScore);

  // Fills a table row below obj: path + "rank" ("3."), the counters, "gd", "points", "logo"
  // and "name".
  void AddValues(const platform::Component* obj, const std::string& path, bool isShortName, bool isUpperName) const;
};
