/*
 * Plays whole careers at chosen strengths of the user's side and checks where they lead. A test
 * starts a career, then alternates PlaySeason and NextSeason on one SeasonRunner, which gathers
 * the levels reached and the continental seasons for the checks at the end. A fatal assertion
 * inside a helper ends only that helper, so the season loops ask HasFatalFailure after each season
 * and stop before building on a broken career.
 */
#include <gtest/gtest.h>

#include "competitions/SeasonRunner.h"
#include "competitions/SmallWorld.h"
#include "support/RunLength.h"

namespace {

// Careers of every kind played season after season by the simulator on the small world, with
// the checks after every matchday and every season. The shortened form reloads the career from
// its files after every fourth matchday only, the slowest of the checks.
class CareerRunTest : public SmallWorld {
 protected:
  CareerRunTest() { run.reloadEvery = RunLength(1, 4); }
  Ref<GameInfo> Start(int orgId, int teamId) { return CareerDriver::Start(OrgData::GetOrg(orgId), teamId); }
  void PlaySeason(int userStrength = 0) { run.PlaySeason(userStrength); }
  void NextSeason() { run.NextSeason(); }

  SeasonRunner run;
};

TEST_F(CareerRunTest, ClubCareerClimbsFromTheThirdLevelToTheContinent) {
  Start(kL3, TeamIds(kL3).back());
  for (int season = 0; season < 4; ++season) {
    PlaySeason(1000);
    if (HasFatalFailure()) return;
    NextSeason();
  }
  PlaySeason(1000);
  // Four calls of NextSeason give four entries; the starting level is not among them. The side
  // plays at levels 3, 2, 1, 1, 1, and since a continental place is earned by a finish at the top
  // level, the fourth and fifth seasons are the two that have one.
  EXPECT_EQ(run.levels, (List<int>{2, 1, 1, 1}));
  EXPECT_EQ(run.continentalSeasons, 2);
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
  // Relegated twice, then kept at level 3, as there is no level below it.
  EXPECT_EQ(run.levels, (List<int>{2, 3, 3}));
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
        // Each of the two tournaments adds its two boosted careers, 2 * 2 = 4 at the end. The
        // comparison needs the play-off phases to be ordered before Groups.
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
