/*
 * Runs the match simulator many times from a fixed random seed and checks averages, limits and
 * bookkeeping against values worked out by hand. The fixture builds a league with two
 * sixteen-player clubs; a test then either calls Simulate, which leaves the finished match in last
 * and the sheets in each team's info, or sets up matches and sheets itself and calls one engine
 * step. Season figures pile up in the players' PlayerStats, so tests that add up many matches
 * compare those totals with the sums taken from the matches. Sheets belong to one simulation and
 * must be read before the next one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "competitions/MatchEngine.h"
#include "competitions/Rank.h"
#include "data/GameSettings.h"
#include "data/User.h"
#include "data/players/PlayerPos.h"
#include "platform/Random.h"

namespace {

class MatchEngineTest : public ::testing::Test {
 protected:
  // The fixed seed repeats the same draws on each run, so the tolerances below cannot fail by
  // chance from one run to the next. The competition has to exist before AddTeam runs, because
  // each player's PlayerStats is built from it.
  void SetUp() override {
    platform::Random::SeedForTests(5);
    GameSettings::Create();
    game.org = std::make_shared<OrgData>();
    game.org->id = 77;
    game.org->type = OrgType::League;
    game.org->teamType = TeamType::Club;
    game.org->roundCount = 2;
    home = AddTeam(1, 500);
    away = AddTeam(2, 500);
  }

  // Builds a squad from the first entries of the position list, so players=1 gives a lone
  // goalkeeper and 0 an empty squad; the list caps it at 16. Player ids are team id times 100 plus
  // the index, 100 to 115 for team 1 and 200 to 215 for team 2, so a goal's playerId points to one
  // player across both teams.
  Ref<TeamData> AddTeam(int id, int strength, int players = 16) {
    using F = FieldPos;
    const F positions[] = {F::GK, F::GK, F::CB, F::CB, F::CB, F::LB, F::RB, F::DM,
                           F::CM, F::LM, F::RM, F::AM, F::LW, F::RW, F::CF, F::CF};
    auto team = std::make_shared<TeamData>();
    team->id = id;
    team->strength = strength;
    team->name2 = "Team " + std::to_string(id);
    for (int i = 0; i < players && i < 16; ++i) {
      auto p = std::make_shared<PlayerData>();
      p->id = id * 100 + i;
      p->fieldPos = positions[i];
      p->mainPos = PlayerPos::GetMainPos(positions[i]);
      p->price = 1000 - i;
      p->stats.push_back(std::make_shared<PlayerStats>(*game.org));
      team->players.push_back(p);
    }
    game.teams.push_back(team);
    return team;
  }
  // Takes the team ids from home and away as they are at the call, so a test that replaces those
  // teams must do so first. The match is also appended to game.matches, which therefore grows with
  // each call unless the test trims it.
  Ref<MatchData> NewMatch(Phase phase = Phase::None, int week = 1, int num = 1) {
    auto match = std::make_shared<MatchData>();
    match->team1Id = home->id;
    match->team2Id = away->id;
    match->phase = phase;
    match->week = week;
    match->num = num;
    match->Reset();
    match->game = &game;
    game.matches.push_back(match);
    return match;
  }
  // One match; each side's sheet is then its team's info.
  void Simulate(GameMode mode = GameMode::Match) {
    Ref<MatchData> match = NewMatch();
    match->mode = mode;
    match->played = true;
    last = match;
    MatchEngine::SimulateMatch(*match);
  }
  // A team whose sheet plays at that strength.
  static TeamData Sheet(int strength) {
    // Only the sheet gets the strength, not the team record, so the averages test depends on what
    // CreateMatchInfo reads from info.
    TeamData team;
    team.info = std::make_shared<TeamInfo>();
    team.info->strength = strength;
    return team;
  }
  static double Mean(const std::vector<int>& values) {
    double sum = 0;
    for (int v : values) sum += v;
    return sum / static_cast<double>(values.size());
  }

  GameData game;
  Ref<TeamData> home, away;
  Ref<MatchData> last;
};

// The averages over many draws against what the weight tables give.
TEST_F(MatchEngineTest, AveragesFollowTheWeightTables) {
  // The expected values come from the share s / (s + r), applied once more at each stage from
  // attempts to goals. For 600 against 400 the share is 0.6, so 18 gives 10.8 attempts, 6.48
  // shots, 3.89 on target and 2.33 goals. For 1000 against 100 the same product would give about
  // 18.4 goals, but a side is capped at 10, hence the plain 10 in the last row.
  struct Case {
    int s, r;
    double attempts, shots, onTarget, goals;
  };
  const double tenEleventh = 10.0 / 11.0;
  const Case cases[] = {
      {500, 500, 7.5, 3.75, 1.875, 0.9375},
      {0, 0, 7.5, 3.75, 1.875, 0.9375},  // no strength plays as the least strength on both sides
      {600, 400, 18 * 0.6, 18 * 0.36, 18 * 0.216, 18 * 0.1296},
      {400, 600, 12 * 0.4, 12 * 0.16, 12 * 0.064, 12 * 0.0256},
      {1000, 100, 27 * tenEleventh, 27 * std::pow(tenEleventh, 2), 27 * std::pow(tenEleventh, 3), 10},
  };
  // The error of a mean shrinks with the square root of the number of draws, so lowering this
  // count calls for wider margins in the checks below.
  constexpr int kMatches = 8000;
  for (const Case& c : cases) {
    std::vector<int> attempts, shots, onTarget, goals, yellows, reds, passes, possession;
    for (int i = 0; i < kMatches; ++i) {
      MatchEngine::TeamMatchInfo info = MatchEngine::CreateMatchInfo(GameMode::Match, Sheet(c.s), Sheet(c.r));
      attempts.push_back(info.attempts);
      shots.push_back(info.shots);
      onTarget.push_back(info.onTarget);
      goals.push_back(info.goals);
      yellows.push_back(info.ycards);
      reds.push_back(info.rcards);
      passes.push_back(info.passes);
      possession.push_back(info.possession);
      EXPECT_LE(info.goals, 10);
      EXPECT_LE(info.passesComp, info.passes);
    }
    std::string at = std::to_string(c.s) + " v " + std::to_string(c.r);
    EXPECT_NEAR(Mean(attempts), c.attempts, 0.1) << at;
    EXPECT_NEAR(Mean(shots), c.shots, 0.1) << at;
    EXPECT_NEAR(Mean(onTarget), c.onTarget, 0.08) << at;
    EXPECT_NEAR(Mean(goals), c.goals, c.goals == 10 ? 0.05 : 0.06) << at;
    EXPECT_NEAR(Mean(yellows), 100.0 / 60.0, 0.05) << at;
    EXPECT_NEAR(Mean(reds), 14.0 / 112.0, 0.02) << at;
    // Passes and possession are compared only for equal sides, where the expected means are 61.75
    // and 47.5. Two such possession values average 95 together, so they are not yet the pair that
    // a finished match stores, which must total 100.
    if (c.s == c.r) {
      EXPECT_NEAR(Mean(passes), 65 * 0.95, 0.3) << at;
      EXPECT_NEAR(Mean(possession), 50 * 0.95, 0.3) << at;
    }
  }
}

// Counts goals by the position of the slot the scorer was fielded in, not by the player's own
// mainPos, since the two can differ. The sheets are searched inside the loop because the next
// simulation may field other players.
TEST_F(MatchEngineTest, ScorersFollowTheirSlotsPositions) {
  std::map<MainPos, int> byPos;
  int total = 0;
  for (int i = 0; i < 3000; ++i) {
    Simulate();
    for (const auto& [stats, team] : {std::pair{last->stats1, home}, std::pair{last->stats2, away}})
      for (const Ref<GoalInfo>& goal : stats->goals)
        for (const PlayerSquadInfo& slot : team->info->squad)
          if (slot.player->id == goal->playerId) {
            ++byPos[slot.tactics.mainPos];
            ++total;
          }
  }
  // Two sides averaging 0.9375 goals over 3000 matches make about 5600 goals. The floor of 4000
  // stops the test if too few were matched to a slot, which would leave the shares below without a
  // usable sample.
  ASSERT_GT(total, 4000);
  // Every formation has defenders, midfielders and forwards: weights 20, 40 and 80.
  EXPECT_NEAR(byPos[MainPos::DF] / static_cast<double>(total), 20.0 / 140, 0.02);
  // The expected shares, about 0.14, 0.29 and 0.57, take no account of how many players a
  // formation puts in each line. Weighting every player separately would shift them: four
  // defenders, four midfielders and two forwards would give 0.2, 0.4 and 0.4.
  EXPECT_NEAR(byPos[MainPos::MF] / static_cast<double>(total), 40.0 / 140, 0.02);
  EXPECT_NEAR(byPos[MainPos::FW] / static_cast<double>(total), 80.0 / 140, 0.02);
  EXPECT_EQ(byPos[MainPos::GK], 0);
}

// Keeps two sets of books over 400 matches, one read from the match results and one from the
// players' season stats, and requires them to agree. Both teams keep the same player objects
// throughout, so the stats are read once, after the last match.
TEST_F(MatchEngineTest, ResultsAreWrittenToTheMatchAndThePlayers) {
  int goals = 0, apps = 0, saves = 0, yellow = 0, red = 0, scorerGoals = 0, assists = 0, onTargetAgainst = 0;
  for (int i = 0; i < 400; ++i) {
    Simulate();
    goals += last->GetTeam1Score() + last->GetTeam2Score();
    onTargetAgainst += last->stats1->onTarget + last->stats2->onTarget;
    EXPECT_EQ(last->stats1->possession + last->stats2->possession, 100);
    // One list serves both sides, so the gap of at least two minutes holds between goals of
    // opposing teams too. With at most ten goals a side, 19 earlier goals block no more than 57 of
    // the 90 minutes from 5 to 94, so a free one is left for the last goal.
    List<int> minutes;
    for (const auto& side : {last->stats1, last->stats2})
      for (const Ref<GoalInfo>& g : side->goals) {
        EXPECT_GE(g->minute, 5);
        EXPECT_LE(g->minute, 94);
        EXPECT_NE(g->action, GoalAction::OwnGoal);
        for (int m : minutes) EXPECT_GT(std::abs(m - g->minute), 1) << "goals a minute apart";
        minutes.push_back(g->minute);
      }
  }
  for (const Ref<TeamData>& team : game.teams)
    for (const Ref<PlayerData>& p : team->players) {
      const PlayerStats& s = *p->GetStats(*game.org);
      apps += s.apps;
      saves += s.saves;
      scorerGoals += s.goals;
      assists += s.assists;
      yellow += s.ycards;
      red += s.rcards;
      EXPECT_FALSE(s.suspended) << "a computer team's cards bring no bans";
    }
  EXPECT_EQ(apps, 400 * 2 * 11);
  EXPECT_EQ(scorerGoals, goals);
  // Each shot on target that is not a goal counts as a save for the other side: five on target
  // with two goals adds three saves.
  EXPECT_EQ(saves, onTargetAgainst - goals);
  EXPECT_LE(assists, goals);
  EXPECT_GT(assists, goals / 3);
  // Divided by 800 because each of the 400 matches has two sides. The margin is three times that
  // of the averages test, as the sample is ten times smaller.
  EXPECT_NEAR(yellow / 800.0, 100.0 / 60.0, 0.15);
  EXPECT_NEAR(red / 800.0, 14.0 / 112.0, 0.05);
}

// SimulateMatch plays the user's match when called directly, whereas SimulateMatchday passes over
// it. The count covers the players who are still suspended after the last match, with each flag
// adding 0 or 1.
TEST_F(MatchEngineTest, UsersCardsBringBans) {
  User::team = home;
  for (int i = 0; i < 60; ++i) Simulate();
  int bans = 0;
  for (const Ref<PlayerData>& p : home->players) bans += p->GetStats(*game.org)->suspended;
  EXPECT_GT(bans, 0);
}

// The sheets are made for the match's competition: an injured player and one banned in it sit
// out, a fit reserve of the same position plays instead.
TEST_F(MatchEngineTest, UnfitPlayersSitOutASimulatedMatch) {
  User::team = home;
  // One absentee is in the computer's team and the other in the user's, so both kinds of team are
  // covered. Index 1 in the squad is the second keeper, who has to take slot 0 when the first is
  // injured.
  Ref<PlayerData> injured = away->players[0], banned = home->players[2];  // a keeper, a centre back
  injured->injured = true;
  banned->GetStats(*game.org)->suspended = true;
  for (int i = 0; i < 20; ++i) {
    Simulate();
    for (const Ref<TeamData>& team : {home, away}) {
      ASSERT_EQ(team->info->squad.size(), 11u);
      for (const PlayerSquadInfo& e : team->info->squad) EXPECT_TRUE(e.player != injured && e.player != banned);
    }
    EXPECT_EQ(away->info->squad[0].player, away->players[1]) << "the reserve keeper in goal";
  }
  EXPECT_EQ(injured->GetStats(*game.org)->apps + banned->GetStats(*game.org)->apps, 0);
}

// In AttackAndDefend attackCount limits a side's goals, no passes are recorded and possession is
// fixed at 100 to 0. In Penalties each side takes exactly shootoutCount shots, and its goals
// cannot exceed those on target. GameMode::None leaves the score and the home side's shots at
// zero.
TEST_F(MatchEngineTest, OtherModes) {
  GameSettings::data->attackCount = 3;
  GameSettings::data->shootoutCount = 6;
  for (int i = 0; i < 200; ++i) {
    Simulate(GameMode::AttackAndDefend);
    for (const auto& side : {last->stats1, last->stats2}) {
      EXPECT_LE(side->score(), 3);
      EXPECT_EQ(side->passes, 0);
    }
    EXPECT_EQ(last->stats1->possession, 100);
    EXPECT_EQ(last->stats2->possession, 0);
    Simulate(GameMode::Penalties);
    for (const auto& side : {last->stats1, last->stats2}) {
      EXPECT_EQ(side->shots, 6);
      EXPECT_LE(side->score(), side->onTarget);
      for (const Ref<GoalInfo>& g : side->goals) EXPECT_GE(g->minute, 5);
    }
  }
  Simulate(GameMode::None);
  EXPECT_EQ(last->GetTeam1Score() + last->GetTeam2Score() + last->stats1->shots, 0);
}

// Squads that cannot give every draw a player: the draws end, and every goal is credited.
TEST_F(MatchEngineTest, ThinSquadsStillEnd) {
  // The full squads must go first, because the new teams reuse ids 1 and 2 and a match refers to
  // its teams by id.
  game.teams.clear();
  home = AddTeam(1, 1000, 1);  // a goalkeeper alone
  away = AddTeam(2, 1, 0);     // nobody
  int homeGoals = 0;
  for (int i = 0; i < 50; ++i) {
    Simulate();
    EXPECT_EQ(home->info->squad.size(), 1u);
    EXPECT_TRUE(away->info->squad.empty());
    homeGoals += last->GetTeam1Score();
    // A keeper never scores in a full side, but alone on the sheet he is credited with each goal.
    // A side with nobody on its sheet gets playerId 0 instead, so its goals still count in the
    // score.
    for (const Ref<GoalInfo>& g : last->stats1->goals) EXPECT_EQ(g->playerId, home->players[0]->id);
    for (const Ref<GoalInfo>& g : last->stats2->goals) EXPECT_EQ(g->playerId, 0);
    EXPECT_TRUE(MatchEngine::GetCardPlayers(*home, 4, {}).empty());
  }
  // The lone keeper gets no assists, since only his own goals exist, and no cards, since
  // goalkeepers are not drawn for them.
  const PlayerStats& keeper = *home->players[0]->GetStats(*game.org);
  EXPECT_GT(homeGoals, 300);
  EXPECT_EQ(keeper.goals, homeGoals);
  EXPECT_EQ(keeper.assists, 0);
  EXPECT_EQ(keeper.ycards + keeper.rcards, 0);
}

TEST_F(MatchEngineTest, AssistMakersNeverExceedOthersGoals) {
  // The sheet has to exist before the direct calls below, which draw scorers and assist makers
  // from it.
  TeamInfo::Create(*home, false);
  for (int i = 0; i < 300; ++i) {
    List<int> minutes;
    // The goal count cycles from 1 to 10, and the fresh list means that no minute starts out
    // taken.
    List<Ref<GoalInfo>> goals = MatchEngine::CreateGoalInfo(*home, 1 + i % 10, minutes);
    std::map<int, int> scored;
    for (const Ref<GoalInfo>& g : goals) {
      ++scored[g->playerId];
      EXPECT_LE(scored[g->playerId], 3);
    }
    std::map<int, int> made;
    for (const Ref<PlayerData>& p : MatchEngine::GetAssistPlayers(*home, goals)) {
      ++made[p->id];
      // A player cannot assist his own goal, and two assists is the limit. With three goals, two
      // of them his, he can make min(2, 3 - 2) = 1.
      EXPECT_LE(made[p->id], std::min(2, static_cast<int>(goals.size()) - scored[p->id]));
    }
    for (std::size_t k = 1; k < goals.size(); ++k) EXPECT_LE(goals[k - 1]->minute, goals[k]->minute);
  }
}

TEST_F(MatchEngineTest, MinutesAvoidNeighboursOfTakenOnes) {
  List<int> taken;
  for (int m = 5; m < 95; m += 3) taken.push_back(m);  // every free minute neighbours a taken one
  int any = MatchEngine::GetRandomMinute(5, 95, taken);
  EXPECT_GE(any, 5);
  EXPECT_LT(any, 95);
  for (int i = 0; i < 100; ++i) {
    // Here 9, 10, 11, 49, 50 and 51 are barred, since a drawn minute must be more than one away
    // from each taken one.
    int m = MatchEngine::GetRandomMinute(5, 95, {10, 50});
    EXPECT_TRUE(std::abs(m - 10) > 1 && std::abs(m - 50) > 1) << m;
  }
}

// The home side's sheet is raised by 5%, so 400 becomes 420, while 990 would become 1039.5 and is
// held at 1000. With one round there is no raise and the sheet shows 990. The same match can be
// simulated three times because each run makes new sheets.
TEST_F(MatchEngineTest, HomeSideOfATwoLeggedTieIsRaised) {
  game.org->type = OrgType::Tournament;
  home->strength = 400;
  Ref<MatchData> leg = NewMatch(Phase::RoundOf16);
  leg->mode = GameMode::Match;
  MatchEngine::SimulateMatch(*leg);
  EXPECT_EQ(home->info->strength, 420);
  EXPECT_EQ(away->info->strength, 500);
  EXPECT_EQ(home->strength, 400) << "the record keeps its own";
  home->strength = 990;
  MatchEngine::SimulateMatch(*leg);
  EXPECT_EQ(home->info->strength, 1000);
  game.org->roundCount = 1;
  MatchEngine::SimulateMatch(*leg);
  EXPECT_EQ(home->info->strength, 990);
}

// Finals are repeated 300 times because only those level after normal time need the extra goal.
// Such a match must get exactly one, or the two rank rows would stay equal; a match already
// decided may have none. Normal goals end at minute 94, so a golden goal from 95 on keeps the list
// in order when it is added last.
TEST_F(MatchEngineTest, LevelKnockoutTiesGetOneGoldenGoal) {
  game.org->type = OrgType::Tournament;
  game.org->roundCount = 1;
  game.phase = Phase::Final;
  game.week = game.weekCount = 1;
  for (int i = 0; i < 300; ++i) {
    game.matches.clear();
    Ref<MatchData> final = NewMatch(Phase::Final);
    MatchEngine::SimulateMatchday(GameMode::Match, game, true);
    ASSERT_TRUE(final->played);
    List<RankInfo> tie = Rank::GetRanks(true, game.matches);
    ASSERT_EQ(tie.size(), 2u);
    EXPECT_FALSE(tie[0].Equals(tie[1])) << "a final has one winner";
    int golden = 0;
    for (const auto& side : {final->stats1, final->stats2})
      for (const Ref<GoalInfo>& g : side->goals)
        if (g->action == GoalAction::GoldenGoal) {
          ++golden;
          EXPECT_GE(g->minute, 95);
          EXPECT_LE(g->minute, 120);
          EXPECT_EQ(side->goals.back(), g);
        }
    EXPECT_LE(golden, 1);
  }
}

// The golden goal goes to a side as often as its strength weighs against the rival's.
TEST_F(MatchEngineTest, GoldenGoalWinnerIsDrawnByTheTwoStrengths) {
  struct Case {
    int home, away;
    double homeShare;
  };
  const Case cases[] = {{750, 250, 0.75}, {250, 750, 0.25}, {500, 500, 0.5}, {900, 100, 0.9}};
  // At an even share the standard error over 4000 ties is about 0.008, so the margin of 0.025 is
  // roughly three of them.
  constexpr int kTies = 4000;
  Ref<MatchData> match = NewMatch(Phase::Final);
  TeamInfo::Create(*home, false);
  TeamInfo::Create(*away, false);
  for (const Case& c : cases) {
    // Only the sheets change; both team records stay at 500. A draw made from the records would
    // give 0.5 in each case and fail the uneven ones.
    home->info->strength = c.home;
    away->info->strength = c.away;
    int homeGoals = 0;
    for (int i = 0; i < kTies; ++i) {
      // Clearing both lists puts the match back to 0-0, so each round's score is the one new goal.
      match->stats1->goals.clear();
      match->stats2->goals.clear();
      MatchEngine::ApplyGoldenGoal(*match);
      ASSERT_EQ(match->GetTeam1Score() + match->GetTeam2Score(), 1);
      homeGoals += match->GetTeam1Score();
    }
    EXPECT_NEAR(homeGoals / static_cast<double>(kTies), c.homeShare, 0.025) << c.home << " v " << c.away;
  }
}

// A player sent off is not booked as well: with two red and four yellow cards on six outfield
// players, each of the six gets exactly one card.
TEST_F(MatchEngineTest, PlayersSentOffAreNotBookedInTheSameMatch) {
  game.teams.clear();
  home = AddTeam(1, 500);
  away = AddTeam(2, 500);
  home->info = std::make_shared<TeamInfo>();
  TeamInfo& sheet = *home->info;
  sheet.strength = 500;
  const MainPos positions[] = {MainPos::GK, MainPos::DF, MainPos::DF, MainPos::MF, MainPos::MF, MainPos::FW, MainPos::FW};
  // The first seven players of the squad are two keepers and five defenders, so the slot's
  // position is overwritten. The second keeper plays as a defender here and must get a card, which
  // shows that eligibility follows the slot.
  for (std::size_t i = 0; i < 7; ++i) {
    PlayerTactics slot = PlayerTactics::Create(*home->players[i]);
    slot.mainPos = positions[i];
    sheet.squad.push_back({home->players[i], slot});
  }
  MatchEngine::TeamMatchInfo cards;
  cards.rcards = 2;
  cards.ycards = 4;
  for (int i = 0; i < 200; ++i) {
    Ref<MatchData> match = NewMatch();
    // New stats each round keep the counts to a single match. Six cards for six players then leave
    // no slack: a second card for one would mean none for another.
    for (const PlayerSquadInfo& slot : sheet.squad) slot.player->stats = {std::make_shared<PlayerStats>(*game.org)};
    MatchEngine::BuildPlayersStats(*match, *home, cards);
    for (std::size_t k = 1; k < sheet.squad.size(); ++k) {
      const PlayerStats& stats = *sheet.squad[k].player->GetStats(*game.org);
      EXPECT_EQ(stats.ycards + stats.rcards, 1) << "player on slot " << k;
    }
    List<Ref<PlayerData>> exempts = {sheet.squad[1].player, sheet.squad[5].player};
    for (const Ref<PlayerData>& booked : MatchEngine::GetCardPlayers(*home, 4, exempts))
      EXPECT_TRUE(booked != exempts[0] && booked != exempts[1]);
  }
}

// The first leg is fixed at 1-0 and the second swaps the ids, so the first leg's winner plays
// away. A 1-0 win for the other side leaves both on 3 points, difference 0 and one goal, which a
// golden goal has to settle; after a drawn second leg the first result decides.
TEST_F(MatchEngineTest, SecondLegDecidesOnAggregateAndSkipsTheUsersMatch) {
  game.org->type = OrgType::Tournament;
  game.phase = Phase::QuarterFinals;
  game.week = game.weekCount = 2;
  Ref<MatchData> first = NewMatch(Phase::QuarterFinals, 1);
  first->played = true;
  first->stats1->goals.push_back(std::make_shared<GoalInfo>());  // 1-0 at home
  for (int i = 0; i < 100; ++i) {
    // Keeps the first leg and drops the second leg of the previous round.
    game.matches.resize(1);
    Ref<MatchData> second = NewMatch(Phase::QuarterFinals, 2);
    std::swap(second->team1Id, second->team2Id);
    MatchEngine::SimulateMatchday(GameMode::Match, game, false);
    List<RankInfo> tie = Rank::GetRanks(true, game.GetMatches(Phase::QuarterFinals, 1));
    EXPECT_FALSE(tie[0].Equals(tie[1]));
  }
  User::team = home;
  game.matches.resize(1);
  Ref<MatchData> users = NewMatch(Phase::QuarterFinals, 2);
  MatchEngine::SimulateMatchday(GameMode::Match, game, false);
  EXPECT_FALSE(users->played);
  EXPECT_EQ(users->GetTeam1Score() + users->GetTeam2Score(), 0);
}

}  // namespace
