#pragma once
#include <gtest/gtest.h>

#include "competitions/CareerChecks.h"
#include "competitions/CareerDriver.h"
#include "competitions/Rank.h"
#include "competitions/SeasonChange.h"

// Plays the loaded career season by season with the checks after every matchday and season.
class SeasonRunner {
 public:
  // Plays the season to its end; userStrength above 0 is what the user's side plays with.
  void PlaySeason(int userStrength = 0) {
    for (const Ref<GameData>& game : User::games) CareerChecks::CheckFixtures(*game);
    // An injury of three weeks heals over the user's next three matchdays.
    Ref<PlayerData> hurt = User::team->players.back();
    hurt->injured = true;
    hurt->injuryType = 4;
    hurt->recoveryTime = 3;
    CareerChecks checks;
    checks.reloadEvery = reloadEvery;
    int steps = 0;
    for (; steps < 500; ++steps) {
      checks.Before();
      if (!CareerDriver::Step(userStrength)) break;
      checks.After();
      if (::testing::Test::HasFatalFailure()) return;
    }
    ASSERT_LT(steps, 500) << "the season never ends";
    EXPECT_GT(checks.reloads, 0);
    EXPECT_GT(checks.matchdays, 0);
    EXPECT_FALSE(User::team->players.back()->injured);
    for (const Ref<GameData>& game : User::games) {
      EXPECT_FALSE(game->isContinues());
      EXPECT_FALSE(game->createGroups);
      CareerChecks::CheckWinner(*game);
      if (game->id == 3) ++continentalSeasons;
    }
    matchdays += checks.matchdays;
    ++seasons;
  }

  // Starts the next season as the hub does and checks where it leads.
  void NextSeason() {
    Ref<GameData> main = User::game1();
    Ref<OrgData> old = main->org;
    int rank = User::team->rank, strength = User::team->strength;
    RankTargets t = Rank::GetRankTargets(*old);
    SeasonChange::Create().Start();
    Ref<OrgData> now = User::game1()->org;
    EXPECT_EQ(User::info->orgId, now->id);
    levels.push_back(now->level);
    if (old->isNationalLeague()) {
      EXPECT_EQ(now->id, old->id);
      EXPECT_EQ(User::game1()->season, main->season + 1);
      return;
    }
    int level = old->level;
    bool continental = level == 1 && (rank <= t.asc1Rank || rank <= t.asc2Rank);
    if (level >= 2 && rank <= t.asc1Rank) {
      EXPECT_EQ(now->level, level - 1) << "promoted from rank " << rank;
      EXPECT_EQ(now->country, old->country);
      EXPECT_EQ(User::game1()->season, 1);
    } else if (level < 3 && rank > t.relRank) {
      EXPECT_EQ(now->level, level + 1) << "relegated from rank " << rank;
      EXPECT_LE(User::team->strength, Competition::GetLevelStrength(now->level));
      EXPECT_LE(User::team->strength, strength);
    } else {
      EXPECT_EQ(now->id, old->id);
      EXPECT_EQ(User::game1()->season, main->season + 1);
    }
    EXPECT_EQ(User::game2() != nullptr, now->level <= 2);
    EXPECT_EQ(User::game3() != nullptr, continental);
    if (continental) {
      std::string code = User::game3()->org->code;
      EXPECT_EQ(code.substr(2), rank <= t.asc1Rank ? "SL" : "ML");
      EXPECT_EQ(std::count(User::game3()->teams.begin(), User::game3()->teams.end(), User::team), 1);
    }
  }

  // The user's team at rank in the main competition, the others in list order around it.
  static void SetRank(int rank) {
    int next = 1;
    for (const Ref<TeamData>& t : User::game1()->teams) {
      if (t == User::team) continue;
      if (next == rank) ++next;
      t->rank = next++;
    }
    User::team->rank = rank;
  }

  int reloadEvery = 1;
  int seasons = 0;
  int continentalSeasons = 0;
  int matchdays = 0;
  List<int> levels;
};
