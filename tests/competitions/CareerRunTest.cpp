#include <gtest/gtest.h>

#include "competitions/CareerChecks.h"
#include "competitions/CareerDriver.h"
#include "competitions/Rank.h"
#include "competitions/SeasonChange.h"
#include "competitions/SmallWorld.h"

namespace {

// Careers of every kind played season after season by the simulator on the small world, with
// the checks after every matchday and every season.
class CareerRunTest : public SmallWorld {
 protected:
  // Plays the season to its end; userStrength above 0 is what the user's side plays with.
  void PlaySeason(int userStrength = 0) {
    for (const Ref<GameData>& game : User::games) CareerChecks::CheckFixtures(*game);
    // An injury of three weeks heals over the user's next three matchdays.
    Ref<PlayerData> hurt = User::team->players.back();
    hurt->injured = true;
    hurt->injuryType = 4;
    hurt->recoveryTime = 3;
    CareerChecks checks;
    int steps = 0;
    for (; steps < 500; ++steps) {
      checks.Before();
      if (!CareerDriver::Step(userStrength)) break;
      checks.After();
      if (HasFatalFailure()) return;
    }
    ASSERT_LT(steps, 500) << "the season never ends";
    EXPECT_GT(checks.matchdays, 0);
    EXPECT_FALSE(User::team->players.back()->injured);
    for (const Ref<GameData>& game : User::games) {
      EXPECT_FALSE(game->isContinues());
      EXPECT_FALSE(game->createGroups);
      CareerChecks::CheckWinner(*game);
    }
    ++seasons;
  }

  // Starts the next season as the hub does and checks where it leads.
  void NextSeason() {
    Ref<GameData> main = User::game1();
    Ref<OrgData> old = main->org;
    int rank = User::team->rank, strength = User::team->strength;
    RankTargets t = Rank::GetRankTargets(*old);
    SeasonChange change = SeasonChange::Create();
    change.Start();
    Ref<OrgData> now = User::game1()->org;
    EXPECT_EQ(User::info->orgId, now->id);
    if (old->isNationalLeague()) {
      EXPECT_EQ(now->id, old->id);
      EXPECT_EQ(User::game1()->season, main->season + 1);
      return;
    }
    int level = old->level;
    bool continental = level == 1 && rank <= t.asc2Rank;
    if (level >= 2 && rank <= t.asc1Rank) EXPECT_EQ(now->level, level - 1) << "promoted from rank " << rank;
    else if (level < 3 && rank > t.relRank) {
      EXPECT_EQ(now->level, level + 1) << "relegated from rank " << rank;
      EXPECT_LE(User::team->strength, Competition::GetLevelStrength(now->level));
      EXPECT_LE(User::team->strength, strength);
    } else {
      EXPECT_EQ(now->id, old->id);
    }
    EXPECT_EQ(User::game2() != nullptr, now->level <= 2);
    EXPECT_EQ(User::game3() != nullptr, continental);
    if (continental) {
      EXPECT_EQ(User::game3()->org->code, rank <= t.asc1Rank ? "EUSL" : "EUML");
      EXPECT_EQ(std::count(User::game3()->teams.begin(), User::game3()->teams.end(), User::team), 1);
      ++continentalSeasons;
    }
    levels.push_back(now->level);
  }

  Ref<GameInfo> Start(int orgId, int teamId) { return CareerDriver::Start(OrgData::GetOrg(orgId), teamId); }

  int seasons = 0;
  int continentalSeasons = 0;
  List<int> levels;
};

TEST_F(CareerRunTest, ClubCareerClimbsFromTheThirdLevelToTheContinent) {
  Start(kL3, TeamIds(kL3).back());
  for (int season = 0; season < 4; ++season) {
    PlaySeason(1000);
    if (HasFatalFailure()) return;
    NextSeason();
  }
  EXPECT_EQ(levels, (List<int>{2, 1, 1, 1}));
  EXPECT_GE(continentalSeasons, 2);
  PlaySeason(1000);
}

TEST_F(CareerRunTest, ClubCareerAtTheTopLevel) {
  Start(kL1, TeamIds(kL1)[3]);
  for (int season = 0; season < 3; ++season) {
    PlaySeason();
    if (HasFatalFailure()) return;
    NextSeason();
  }
}

TEST_F(CareerRunTest, ClubCareerFallsToTheThirdLevel) {
  Start(kL1, TeamIds(kL1).back());
  for (int season = 0; season < 3; ++season) {
    PlaySeason(1);
    if (HasFatalFailure()) return;
    NextSeason();
  }
  EXPECT_EQ(levels, (List<int>{2, 3, 3}));
}

TEST_F(CareerRunTest, NationalLeagueCareers) {
  for (int strength : {0, 1000}) {
    ClearCareer();
    Start(kNationsLeague, TeamIds(kNationsLeague)[1]);
    for (int season = 0; season < 3; ++season) {
      PlaySeason(strength);
      if (HasFatalFailure()) return;
      if (strength == 1000) {
        ASSERT_TRUE(User::game2()) << "the top four go on to the championship";
        EXPECT_TRUE(User::game2()->isCompleted || User::game2()->isEliminated);
      }
      NextSeason();
    }
  }
}

// A tournament career ends with its tournament; the home screen then starts a new one.
TEST_F(CareerRunTest, TournamentCareers) {
  int groupStages = 0;
  for (int org : {kChampionship, kWorld}) {
    for (int career = 0; career < 3; ++career) {
      ClearCareer();
      Start(org, teams[teams.size() - 24 - career]->id);
      PlaySeason(career == 0 ? 0 : 1000);
      if (HasFatalFailure()) return;
      Ref<GameData> tournament = User::game1();
      EXPECT_TRUE(tournament->isCompleted || tournament->isEliminated);
      if (career > 0) {
        EXPECT_GE(tournament->phase, Phase::Groups) << "the strong side wins its play-off";
        groupStages += tournament->phase >= Phase::Groups;
      }
      EXPECT_FALSE(User::isGameContinues());
    }
  }
  EXPECT_EQ(groupStages, 4);
}

TEST_F(CareerRunTest, FriendlyAndQuickMatches) {
  Ref<TeamData> user = TeamData::GetTeam(TeamIds(kL1)[0]), rival = TeamData::GetTeam(TeamIds(kL2)[0]);
  User::LoadQuickGame(user);
  Ref<GameData> game = Competition::CreateFriendlyGame(user, rival, true);
  for (int i = 0; i < 20; ++i) {
    Ref<MatchData> match = game->matches[0];
    match->mode = GameMode::Match;
    match->played = true;
    MatchEngine::SimulateMatch(*match);
    EXPECT_EQ(match->stats1->possession + match->stats2->possession, 100);
  }
  EXPECT_TRUE(User::games.empty());
  EXPECT_FALSE(User::info);
}

}  // namespace
