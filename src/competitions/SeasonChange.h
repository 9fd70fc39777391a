#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "competitions/RankTargets.h"
#include "data/OrgData.h"
#include "data/TeamData.h"
#include "foundation/Ref.h"

// Where a finished league season leads the career: the same league again, a promotion or a
// relegation, with or without a continental league and the clubs that enter it with the user.
class SeasonChange {
 public:
  // The question the career hub asks before it starts the new season.
  static constexpr std::string_view confirmText = "The new season starting...\nAre you sure you want to continue?";

  Ref<OrgData> org;  // the next season's league
  std::int32_t season = 0;
  bool isRelegated = false;
  std::string regionalLeague;  // "SL", "ML" or empty
  RankTargets targets;         // of the finished league
  List<Ref<TeamData>> joinedTeams;

  // From the main competition (User.game1) and the user team's rank in it. Without a league
  // one level up or down in the country the career stays in its league.
  static SeasonChange Create();
  // Starts the season (Competition::StartNextSeason).
  void Start() const;
  // "Stars League" for "SL", "Major League" for "ML"; empty for anything else.
  static std::string_view GetRegionalLeagueName(std::string_view regionalLeague);
};
