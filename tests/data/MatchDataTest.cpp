/*
 * Checks what a match and its competition report: scores, points, scorers, cards, round names, the
 * user's side and the text of a match row. The fixture builds a game with two teams and one
 * unplayed match. The match holds team ids, which it resolves through the game it belongs to, so
 * most tests change the match, its stats or User::team and then ask again. The last test covers
 * the phase names on their own.
 */
#include <gtest/gtest.h>

#include "data/CareerFixture.h"
#include "data/PhaseExt.h"
#include "platform/Text.h"
#include "support/TestEngine.h"

namespace {

class MatchDataTest : public CareerFixture {
 protected:
  void SetUp() override {
    CareerFixture::SetUp();
    home = Team(1);
    home->players = {Player(10, FieldPos::CF, 0, "Ben Ardley"), Player(11, FieldPos::CB, 0, "Carl Dunmore")};
    away = Team(2);
    away->players = {Player(20, FieldPos::CF, 0, "Ed Fenwick")};
    game.dataVersion = "1.2";
    game.org = Org(3, OrgType::League, TeamType::Club, 1, "EN");
    game.org->name2 = "First League";
    game.teams = {home, away};
    match = std::make_shared<MatchData>();
    match->team1Id = 1;
    match->team2Id = 2;
    match->week = 3;
    match->Reset();
    game.matches = {match};
    // Comes last, when the competition, teams and matches are all in place, so that the match can
    // find its teams by id.
    game.Initialize();
  }
  void Goal(TeamMatchStats& side, int playerId, int minute, GoalAction action = GoalAction::None) {
    // The scorer carries nothing but an id. A test can thus credit a player whom no team has, as
    // with 99 below.
    PlayerData scorer;
    scorer.id = playerId;
    side.AddGoal(scorer, minute, action);
  }

  GameData game;
  Ref<TeamData> home, away;
  Ref<MatchData> match;
};

TEST_F(MatchDataTest, ScoresAndPoints) {
  EXPECT_EQ(match->GetScore(), " V ");
  Goal(*match->stats1, 10, 5);
  Goal(*match->stats1, 10, 9);
  Goal(*match->stats2, 20, 30);
  Goal(*match->stats2, 20, 40);
  // Goals alone do not give a score: until the match is marked as played, the text stays " V ".
  EXPECT_EQ(match->GetScore(), " V ");
  match->played = true;
  EXPECT_EQ(match->GetScore(), "2 - 2");
  EXPECT_EQ(match->GetTeam1Points(), 1);
  EXPECT_EQ(match->GetTeam2Points(), 1);
  // Turns 2 - 2 into 3 - 2, so the points go from one each to three and none. They are worked out
  // from the goals on each call and not stored.
  Goal(*match->stats1, 11, 88);
  EXPECT_EQ(match->GetTeam1Points(), 3);
  EXPECT_EQ(match->GetTeam2Points(), 0);

  match->Reset();
  EXPECT_FALSE(match->played);
  EXPECT_EQ(match->mode, GameMode::None);
  EXPECT_EQ(match->GetTeam1Score(), 0);
}

TEST_F(MatchDataTest, AnOwnGoalCountsForTheRivalsAndIsListedWithTheCulprit) {
  // The goal is entered in the stats of the side that gains from it, here the away team, while the
  // id is that of the home player. The score reads it there, but the scorers' list moves it to the
  // home team.
  Goal(*match->stats2, 11, 23, GoalAction::OwnGoal);  // home's centre back into his own net
  Goal(*match->stats1, 10, 12);
  Goal(*match->stats1, 10, 67, GoalAction::Penalty);
  Goal(*match->stats1, 99, 70);  // a player who left the team
  EXPECT_EQ(match->GetTeam2Score(), 1);
  // Goals are grouped by scorer, so the two by player 10 share one line. The own goal heads the
  // list although the goal at 12 came earlier, and an id not found in the team reads "Unknown".
  EXPECT_EQ(match->GetTeam1Goals(),
            (List<std::string>{"C. Dunmore 23' (OG)", "B. Ardley 12', 67' (P)", "Unknown 70'"}));
  EXPECT_TRUE(match->GetTeam2Goals().empty());

  match->mode = GameMode::Penalties;
  // In a shoot-out the minutes are left out and the mode sets the mark, so even the goal entered
  // without a penalty action shows (P). The double spaces are where the minutes would be.
  EXPECT_EQ(match->GetTeam1Goals()[1], "B. Ardley  (P),  (P)");
  match->mode = GameMode::FreeKicks;
  EXPECT_EQ(match->GetTeam1Goals()[2], "Unknown  (FK)");
}

TEST_F(MatchDataTest, RoundNames) {
  struct Case {
    OrgType type;
    int roundCount;
    Phase phase;
    int week;
    const char* name;
  };
  // The leg depends on more than roundCount. The final has none even with two rounds, while the
  // play-off finals have one even with a single round. Leagues and groups count weeks instead.
  for (const Case& c : {
           Case{OrgType::League, 2, Phase::None, 3, "Week 3"},
           Case{OrgType::Tournament, 1, Phase::Groups, 2, "Groups - Week 2"},
           Case{OrgType::Tournament, 2, Phase::Final, 1, "Final"},
           Case{OrgType::Tournament, 1, Phase::QuarterFinals, 1, "Quarter-Finals"},
           Case{OrgType::Tournament, 2, Phase::RoundOf16, 1, "Round of 16 - 1st Leg"},
           Case{OrgType::Tournament, 2, Phase::RoundOf16, 2, "Round of 16 - 2nd Leg"},
           Case{OrgType::Tournament, 1, Phase::PlayoffFinals, 2, "Play-off Finals - 2nd Leg"},
       }) {
    game.org->type = c.type;
    game.org->roundCount = c.roundCount;
    match->phase = c.phase;
    match->week = c.week;
    EXPECT_EQ(match->name(), c.name);
    EXPECT_EQ(match->fullName(), std::string("First League - ") + c.name);
  }
  // The friendly flag overrides the competition and the round, though both are still set.
  match->isFriendlyMatch = true;
  EXPECT_EQ(match->fullName(), "Friendly Match");
}

TEST_F(MatchDataTest, TheUsersSideAndTheRivals) {
  // With no user team there is no user's side, yet the rival is still given as the first team. The
  // goal for team 1 therefore counts as the rival's.
  EXPECT_FALSE(match->IsUserMatch());
  EXPECT_EQ(match->GetUserTeam(), nullptr);
  EXPECT_EQ(match->GetRivalTeam(), home);
  Goal(*match->stats1, 10, 1);
  EXPECT_EQ(match->GetUserTeamScore(), 0);
  EXPECT_EQ(match->GetRivalTeamScore(), 1);

  User::team = away;
  EXPECT_TRUE(match->IsUserMatch());
  EXPECT_EQ(match->GetUserTeam(), away);
  EXPECT_EQ(match->GetRivalTeam(), home);
  EXPECT_EQ(match->GetTeamStats(*away), match->stats2);
  // A team that does not play in this match gets null and not the stats of either side.
  EXPECT_EQ(match->GetTeamStats(*Team(9)), nullptr);

  User::team = home;
  EXPECT_EQ(match->GetUserTeamScore(), 1);
  EXPECT_EQ(match->GetRivalTeamScore(), 0);
  EXPECT_EQ(match->GetRivalTeam(), away);
  EXPECT_TRUE(match->IsHomeTeam(*home));
  EXPECT_TRUE(match->IsAwayTeam(*away));
}

TEST_F(MatchDataTest, ATeamTheCompetitionLacksIsNull) {
  match->team2Id = 42;
  // Needed after changing an id, so that the match looks its teams up again and does not answer
  // with those found before.
  match->DataChanged();
  EXPECT_EQ(match->team1(), home);
  EXPECT_EQ(match->team2(), nullptr);
  EXPECT_TRUE(match->GetTeam2Goals().empty());
  // A match that belongs to no game has nowhere to look up teams or round, so it answers with null
  // and an empty name.
  MatchData loose;
  EXPECT_EQ(loose.team1(), nullptr);
  EXPECT_EQ(loose.name(), "");
}

TEST_F(MatchDataTest, ALaterCardReplacesAFootballersEntry) {
  TeamMatchStats stats;
  // The addresses of two integers stand for two footballers. AddCard may store and compare these
  // pointers but must not read through them. The leading :: picks the global type, as Player is
  // also a helper function here.
  int footballers[2];
  auto* first = reinterpret_cast<::Player*>(&footballers[0]);
  auto* second = reinterpret_cast<::Player*>(&footballers[1]);
  stats.AddCard(first, 20, CardType::Yellow);
  stats.AddCard(second, 30, CardType::Yellow);
  stats.AddCard(first, 75, CardType::SYellow);
  // The second card for the first footballer takes over his entry in place: there are still two
  // entries, and his keeps its position with the new minute and card.
  ASSERT_EQ(stats.cards.size(), 2u);
  EXPECT_EQ(stats.cards[0]->player, first);
  EXPECT_EQ(stats.cards[0]->minute, 75);
  EXPECT_EQ(stats.cards[0]->card, CardType::SYellow);
  // Cards are ordered by minute, so the one at 30 comes before the one at 75.
  EXPECT_EQ(stats.cards[1]->CompareTo(*stats.cards[0]), -1);
}

TEST_F(MatchDataTest, PossessionSplitsTheDribblingTimesRoundingHalvesToEven) {
  struct Case {
    float own, rival;
    int expected;
  };
  // One part in eight is 12.5 and goes down to 12, seven parts are 87.5 and go up to 88, three are
  // 37.5 and become 38: halves go to the even number. A total of zero, or a negative one such as
  // -4 + 1, gives 50.
  for (const Case& c : {Case{30, 10, 75}, Case{10, 30, 25}, Case{0, 0, 50}, Case{1, 7, 12}, Case{7, 1, 88},
                        Case{3, 5, 38}, Case{-4, 1, 50}})
    EXPECT_EQ(TeamMatchStats::GetPossession(c.own, c.rival), c.expected) << c.own << " / " << c.rival;
}

TEST_F(MatchDataTest, CompetitionQueries) {
  game.org->type = OrgType::Tournament;
  game.org->roundCount = 1;
  game.phase = Phase::RoundOf16;
  game.week = 2;
  auto Fixture = [&](int num, Phase phase, int week, bool played) {
    auto m = std::make_shared<MatchData>();
    m->num = num;
    m->phase = phase;
    m->week = week;
    // Matches numbered 1 are home against away; the others replace home by team 5, which this game
    // does not have.
    m->team1Id = num == 1 ? 1 : 5;
    m->team2Id = 2;
    m->played = played;
    m->Reset();
    // Reset clears the played flag, so it has to be set once more after it.
    m->played = played;
    game.matches.push_back(m);
    return m;
  };
  game.matches.clear();
  auto leg1 = Fixture(1, Phase::RoundOf16, 1, true), leg2 = Fixture(1, Phase::RoundOf16, 2, false);
  auto other = Fixture(2, Phase::RoundOf16, 2, true);
  EXPECT_EQ(game.GetMatches(Phase::RoundOf16, 1), (List<Ref<MatchData>>{leg1, leg2}));
  EXPECT_EQ(game.GetMatch(Phase::RoundOf16, 1), leg1);
  EXPECT_EQ(game.GetRoundMatch(Phase::RoundOf16, 1, 2), leg2);
  EXPECT_EQ(game.GetRoundMatch(Phase::Final, 1, 1), nullptr);
  // The selection goes by the game's current phase and week, here round of 16 and week 2. It
  // includes a match already played.
  EXPECT_EQ(game.GetNextMatches(), (List<Ref<MatchData>>{leg2, other}));
  EXPECT_EQ(game.GetTeamMatches(*home), (List<Ref<MatchData>>{leg1, leg2}));
  // The away team is in all three matches, of which two have been played.
  EXPECT_EQ(game.GetPlayedMatchCount(*away), 2);
  EXPECT_EQ(game.GetStatus(), "Round of 16");
  game.org->type = OrgType::League;
  EXPECT_EQ(game.GetStatus(), "Season 0  |  Week 2");

  // The play-off semi-finals have two legs even with a roundCount of 1. The round of 16 follows
  // roundCount, and the final stays single even when that is 2.
  EXPECT_TRUE(game.IsDoubleRound(Phase::PlayoffSemiFinals));
  EXPECT_FALSE(game.IsDoubleRound(Phase::RoundOf16));
  game.org->roundCount = 2;
  EXPECT_TRUE(game.IsDoubleRound(Phase::RoundOf16));
  EXPECT_FALSE(game.IsDoubleRound(Phase::Final));

  away->isEliminated = true;
  away->groupId = 4;
  EXPECT_EQ(game.GetEliminatedTeams(), List<Ref<TeamData>>{away});
  EXPECT_EQ(game.GetContinuingTeams(), List<Ref<TeamData>>{home});
  EXPECT_EQ(game.GetGroupTeams(4), List<Ref<TeamData>>{away});
}

TEST_F(MatchDataTest, AMatchRowShowsScoreAndNamesMarkingTheUsersTeam) {
  TestEngine engine;
  platform::SceneObject& row = engine->CreateObject("row");
  auto& anchor = row.AddComponent<platform::Text>();
  // The row looks its texts up by path from the anchor, "info/" followed by these names, so the
  // objects must be nested and named just so.
  platform::Text* texts[3];
  const char* names[] = {"score", "t1_name", "t2_name"};
  platform::SceneObject& info = engine->CreateObject("info", &row.transform());
  for (int i = 0; i < 3; ++i) texts[i] = &engine->CreateObject(names[i], &info.transform()).AddComponent<platform::Text>();
  away->name2 = "Athletic Club Riverside";
  User::team = away;
  match->played = true;
  Goal(*match->stats2, 20, 30);

  match->AddValues(&anchor, "info/", false, false, true);
  EXPECT_EQ(texts[0]->text, "0 - 1");
  EXPECT_EQ(texts[1]->text, "Team 1");
  EXPECT_EQ(texts[2]->text, "Athletic Club R *");  // cut to 15 characters, then marked

  User::team = home;
  // The second flag puts the names in capitals and the third marks the user's team. The star
  // stands before the first team's name and after the second's, on the outer side of each.
  match->AddValues(&anchor, "info/", false, true, true);
  EXPECT_EQ(texts[1]->text, "* TEAM 1");
  EXPECT_EQ(texts[2]->text, "ATHLETIC CLUB R");
  // The texts are written again on each call, so without the marking flag the star from the call
  // before must be gone.
  match->AddValues(&anchor, "info/", false, false, false);
  EXPECT_EQ(texts[1]->text, "Team 1");
}

TEST(PhaseExtTest, NamesAndTests) {
  EXPECT_EQ(PhaseExt::ToName(Phase::PlayoffSemiFinals), "Play-off Semi-Finals");
  // Differs from the round name of a match, which says "Groups" before the week.
  EXPECT_EQ(PhaseExt::ToName(Phase::Groups), "Group Stage");
  EXPECT_EQ(PhaseExt::ToName(Phase::RoundOf32), "Round of 32");
  EXPECT_EQ(PhaseExt::ToName(Phase::SemiFinals), "Semi-Finals");
  EXPECT_EQ(PhaseExt::ToName(Phase::None), "");
  // Numbers beyond either end of the enumeration give an empty name, so the value must be checked
  // before it is used to pick one.
  EXPECT_EQ(PhaseExt::ToName(static_cast<Phase>(9)), "");
  EXPECT_EQ(PhaseExt::ToName(static_cast<Phase>(-1)), "");
  EXPECT_EQ(PhaseExt::ToUpName(Phase::QuarterFinals), "QUARTER-FINALS");
  EXPECT_TRUE(PhaseExt::IsPlayoff(Phase::PlayoffFinals));
  EXPECT_FALSE(PhaseExt::IsPlayoff(Phase::Groups));
  EXPECT_TRUE(PhaseExt::IsGroup(Phase::Groups));
  EXPECT_TRUE(PhaseExt::IsFinal(Phase::Final));
  EXPECT_EQ(ToString(Phase::RoundOf16), "RoundOf16");
}

}  // namespace
