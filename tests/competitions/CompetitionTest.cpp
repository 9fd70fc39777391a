/*
 * Checks how careers, cups, groups and season changes are built and saved, on the world that
 * SmallWorld sets up. Many tests call Start, which fills User::team, User::info and the
 * competitions User::game1 to game3, then change that shared state by hand and run one step of
 * Competition on it. SetRank has to come before SeasonChange::Create, which works from the ranks.
 * Tests of the saved files call ClearCareer before User::LoadGame, so that the career comes back
 * from disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "competitions/CareerDriver.h"
#include "competitions/Competition.h"
#include "competitions/CompetitionError.h"
#include "competitions/MatchEngine.h"
#include "competitions/SeasonChange.h"
#include "competitions/SmallWorld.h"
#include "foundation/FileManager.h"
#include "foundation/FilePath.h"

namespace {

class CompetitionTest : public SmallWorld {
 protected:
  Ref<GameInfo> Start(int orgId, int teamId) { return CareerDriver::Start(OrgData::GetOrg(orgId), teamId); }
  // Builds a side outside any career whose players differ only in id and price, since the draw of
  // overalls compares a price with the team's average. The attributes object is there from the
  // start, but nothing has been drawn into it.
  static Ref<TeamData> PricedTeam(int strength, std::initializer_list<int> prices) {
    auto team = std::make_shared<TeamData>();
    team->strength = strength;
    int id = 1;
    for (int price : prices) {
      auto p = std::make_shared<PlayerData>();
      p->id = id++;
      p->price = price;
      p->fieldPos = FieldPos::CM;
      p->mainPos = MainPos::MF;
      p->attributes = std::make_shared<PlayerAttributes>();
      team->players.push_back(p);
    }
    return team;
  }
  // A non-null attributes object proves nothing, as PricedTeam hands one out unfilled, so two of
  // its values are looked at as well.
  static bool Drawn(const PlayerData& p) {
    return p.attributes && p.attributes->positioning > 0 && p.attributes->speed > 0;
  }
  static bool DataExists(const std::string& file) { return std::filesystem::exists(FilePath::Data() + file); }
  // Puts a symbolic link to /dev/full where the writer places its temporary file. On Linux that
  // device can be opened but fails writes with "no space left", so the save of this one file fails
  // while other files go through. A test removes the .tmp name again before it expects the save to
  // succeed; calling this twice while the link exists throws.
  static void FailNextWriteOf(const std::string& file) {
    std::filesystem::create_symlink("/dev/full", FilePath::Data() + file + ".tmp");
  }
  // Plays the career's competitions until the main one is over.
  static void FinishSeason() { ASSERT_TRUE(CareerDriver::PlaySeason(nullptr)); }
  // The user's team at rank in the main competition, the others in list order around it.
  static void SetRank(int rank) {
    // The counter steps over the user's rank, so no rank is given twice: with rank 4 the others
    // get 1, 2, 3, 5, 6 and so on. The user's side is told apart by pointer, so User::team has to
    // be the very object in the league's list.
    int next = 1;
    for (const Ref<TeamData>& t : User::game1()->teams) {
      if (t == User::team) continue;
      if (next == rank) ++next;
      t->rank = next++;
    }
    User::team->rank = rank;
  }
};

TEST_F(CompetitionTest, OverallsFollowTheTeamsStrength) {
  struct Case {
    int strength, highLow, highHigh, lowLow, lowHigh;
  };
  // The six prices average 350, so 400 to 600 fall in the high band and 100 to 300 in the low one,
  // which starts eight lower. Strength 0 gets the same bands as 300, while 450 lifts both by two
  // and 1000 by twenty.
  const Case cases[] = {{300, 70, 77, 62, 69}, {1000, 90, 97, 82, 89}, {450, 72, 79, 64, 71}, {0, 70, 77, 62, 69}};
  for (const Case& c : cases) {
    Ref<TeamData> team = PricedTeam(c.strength, {100, 200, 300, 400, 500, 600});
    for (int round = 0; round < 20; ++round) {
      Competition::DefinePlayerAttributes(*team, true);
      for (const Ref<PlayerData>& p : team->players) {
        bool high = p->price > 350;
        EXPECT_GE(p->ovr, high ? c.highLow : c.lowLow) << c.strength;
        EXPECT_LE(p->ovr, high ? c.highHigh : c.lowHigh) << c.strength;
        EXPECT_TRUE(Drawn(*p));
      }
    }
  }
}

// Both ends of each band of eight are drawn: 70 to 77 above the average price and 62 to 69
// below it at strength 300, 90 to 97 and 82 to 89 at 1000.
TEST_F(CompetitionTest, EveryOverallOfTheBandIsDrawn) {
  struct Case {
    int strength, highLow, lowLow;
  };
  const Case cases[] = {{300, 70, 62}, {1000, 90, 82}};
  for (const Case& c : cases) {
    Ref<TeamData> team = PricedTeam(c.strength, {100, 200, 300, 400, 500, 600});
    std::set<int> high, low;
    // With three players on each side of the average, 200 rounds give 600 draws per band, plenty
    // for all eight values to turn up. Comparing whole sets also catches a value outside the band.
    for (int round = 0; round < 200; ++round) {
      Competition::DefinePlayerAttributes(*team, true);
      for (const Ref<PlayerData>& p : team->players) (p->price > 350 ? high : low).insert(p->ovr);
    }
    std::set<int> wantHigh, wantLow;
    for (int k = 0; k < 8; ++k) wantHigh.insert(c.highLow + k), wantLow.insert(c.lowLow + k);
    EXPECT_EQ(high, wantHigh) << c.strength;
    EXPECT_EQ(low, wantLow) << c.strength;
  }
}

TEST_F(CompetitionTest, OverallsOnlyRiseWithoutReset) {
  Ref<TeamData> team = PricedTeam(300, {100, 200});
  Competition::DefinePlayerAttributes(*team, true);
  // The bands of strength 300 end at 77, so no fresh draw can beat 99. Without reset both this
  // overall and the attributes that go with it have to stay.
  team->players[0]->ovr = 99;
  // Copied by value, since the player holds his attributes by pointer and a redraw in place would
  // change both sides of the comparison.
  PlayerAttributes before = *team->players[0]->attributes;
  Competition::DefinePlayerAttributes(*team, false);
  EXPECT_EQ(team->players[0]->ovr, 99);
  EXPECT_EQ(team->players[0]->attributes->speed, before.speed);
  EXPECT_EQ(team->players[0]->attributes->passing, before.passing);
}

// A player new to the squad arrives with his shipped overall and no attributes; equal prices
// put everybody in the lower band. Either way every player ends up with attributes.
TEST_F(CompetitionTest, NewPlayersAlwaysGetAttributes) {
  Ref<TeamData> team = PricedTeam(300, {500, 500, 500, 500});
  for (const Ref<PlayerData>& p : team->players) p->ovr = 95;
  // An overall of 95 is higher than anything strength 300 draws, so it stays, yet the unfilled
  // attributes have to be drawn all the same. A skip based on the overall alone would leave these
  // players without values.
  Competition::DefinePlayerAttributes(*team, false);
  for (const Ref<PlayerData>& p : team->players) {
    EXPECT_EQ(p->ovr, 95);
    EXPECT_TRUE(Drawn(*p));
    EXPECT_GT(p->attributes->passing, 60) << "drawn from his own overall";
  }
  // With one price for all, nobody is above the average of 500, so the low band of 62 to 69 takes
  // everyone.
  Ref<TeamData> equal = PricedTeam(300, {500, 500, 500});
  Competition::DefinePlayerAttributes(*equal, true);
  for (const Ref<PlayerData>& p : equal->players) {
    EXPECT_LE(p->ovr, 69);
    EXPECT_TRUE(Drawn(*p));
  }
}

TEST_F(CompetitionTest, TeamChoice) {
  auto make = [](std::initializer_list<std::pair<int, int>> idStrength) {
    List<Ref<TeamData>> list;
    for (auto [id, strength] : idStrength) {
      auto t = std::make_shared<TeamData>();
      t->id = id;
      t->strength = strength;
      list.push_back(t);
    }
    return list;
  };
  List<Ref<TeamData>> list = make({{1, 500}, {2, 100}, {3, 900}, {4, 300}});
  // Keeps the two strongest, 900 and 500, but in list order, so id 1 still stands before id 3. A
  // limit above the size, as in the second call, changes nothing.
  Competition::ApplyTeamLimit(list, 2);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->id, 1);
  EXPECT_EQ(list[1]->id, 3);
  Competition::ApplyTeamLimit(list, 5);
  EXPECT_EQ(list.size(), 2u);

  auto mine = make({{3, 0}})[0];
  // Matched by id: mine has id 3 like the copy in second place and takes over that place, so the
  // list neither grows nor holds the team twice.
  Competition::JoinTeam(list, mine);
  EXPECT_EQ(list[1], mine) << "replaces its own copy";
  auto other = make({{8, 0}})[0];
  Competition::JoinTeam(list, other);
  EXPECT_EQ(list[0], other) << "replaces the weakest";
  List<Ref<TeamData>> empty;
  Competition::JoinTeam(empty, other);
  EXPECT_EQ(empty.size(), 1u);

  List<Ref<TeamData>> pool = make({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
  // Which three remain is random, so the check is on the number of different ids and not on which
  // they are.
  Competition::ApplyRandomTeamLimit(pool, 3);
  std::set<int> ids;
  for (const Ref<TeamData>& t : pool) ids.insert(t->id);
  EXPECT_EQ(ids.size(), 3u);
}

TEST_F(CompetitionTest, NationalTeamChoices) {
  Ref<TeamData> user = TeamData::GetTeam(TeamIds(kNationsLeague)[0]);
  for (int round = 0; round < 10; ++round) {
    // The user's side comes last, after three rivals drawn from the weaker half of the region. The
    // strength allowed for that half is 250 + 12 * 15 = 430.
    List<Ref<TeamData>> playoff = Competition::GetNationalPlayoffTeams(user, Region::Europe, 0.5f, 3);
    ASSERT_EQ(playoff.size(), 4u);
    EXPECT_EQ(playoff.back(), user);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_NE(playoff[i]->id, user->id);
      EXPECT_LE(playoff[i]->strength, 250 + 12 * 15) << "from the weaker half";
    }
  }
  // A region with too few teams in its weaker half still fills the play-off.
  Ref<TeamData> asian = TeamData::GetTeam(teams[teams.size() - 8]->id);
  EXPECT_EQ(Competition::GetNationalPlayoffTeams(asian, Region::Asia, 0.5f, 3).size(), 4u);

  Ref<OrgData> world = OrgData::GetOrg(kWorld);
  List<Ref<TeamData>> all = Competition::GetNationalTournamentTeams(*world, user, {});
  ASSERT_EQ(all.size(), 32u);
  // The regions add up to 15 + 7 + 5 + 5 = 32, and the user's side takes one of these places
  // instead of coming on top. The count compares pointers, so the list must hold the user's own
  // object and not another copy of the team.
  std::map<Region, int> perRegion;
  for (const Ref<TeamData>& t : all) ++perRegion[t->region];
  EXPECT_EQ(perRegion[Region::Europe], 15);
  EXPECT_EQ(perRegion[Region::America], 7);
  EXPECT_EQ(perRegion[Region::Asia], 5);
  EXPECT_EQ(perRegion[Region::Africa], 5);
  EXPECT_EQ(std::count(all.begin(), all.end(), user), 1);
}

TEST_F(CompetitionTest, ClubCareersByLevel) {
  struct Case {
    int org, strength;
    bool cup;
  };
  for (const Case& c : {Case{kL3, 200, false}, Case{kL2, 300, true}, Case{kL1, 400, true}}) {
    ClearCareer();
    Ref<GameInfo> info = Start(c.org, TeamIds(c.org).back());
    EXPECT_EQ(User::team->strength, c.strength);
    Ref<GameData> league = User::game1();
    ASSERT_TRUE(league);
    int n = static_cast<int>(league->teams.size());
    EXPECT_EQ(n, league->org->teamCount);
    EXPECT_EQ(league->week, 1);
    // A double round robin with an even number of teams: each side meets every other twice and
    // plays once a week. For ten teams that makes 2 * 10 - 2 = 18 weeks and 10 * 9 = 90 matches.
    EXPECT_EQ(league->weekCount, 2 * n - 2);
    EXPECT_EQ(league->season, 1);
    EXPECT_EQ(static_cast<int>(league->matches.size()), n * (n - 1));
    EXPECT_EQ(league->GetTeam(User::team->id), User::team);
    EXPECT_EQ(User::game2() != nullptr, c.cup);
    // A continental place is earned by a finish in the season before, so a first season has no
    // third competition.
    EXPECT_FALSE(User::game3());
    if (c.cup) {
      Ref<GameData> cup = User::game2();
      // Sixteen clubs make eight ties of two legs, hence 16 matches over two weeks.
      EXPECT_EQ(cup->teams.size(), 16u);
      EXPECT_EQ(cup->phase, Phase::RoundOf16);
      EXPECT_EQ(cup->weekCount, 2);
      EXPECT_EQ(cup->matches.size(), 16u);
      EXPECT_EQ(cup->season, 0);
      EXPECT_EQ(std::count(cup->teams.begin(), cup->teams.end(), User::team), 1);
    }
    // Each competition has its own file, named from the career's id and the competition's id, and
    // it must be on disk as soon as the career is made. Later steps also rely on each player
    // having a statistics entry for each competition his team is in.
    for (const Ref<GameData>& game : User::games) {
      EXPECT_TRUE(DataExists(SavedGames::GameFileName(info->gameId, game->id)));
      for (const Ref<TeamData>& team : game->teams) {
        EXPECT_FALSE(team->players.empty());
        for (const Ref<PlayerData>& p : team->players) {
          EXPECT_TRUE(p->GetStats(*game->org)) << "every player holds an entry for the competition";
          EXPECT_TRUE(Drawn(*p));
        }
      }
    }
    EXPECT_EQ(User::team->players.size(), 16u) << "the shipped squad is all there is";
  }
}

TEST_F(CompetitionTest, NationalCareers) {
  Start(kNationsLeague, TeamIds(kNationsLeague)[2]);
  ASSERT_TRUE(User::game1());
  EXPECT_EQ(User::game1()->teams.size(), 8u);
  // Eight teams playing home and away need 2 * 8 - 2 = 14 weeks.
  EXPECT_EQ(User::game1()->weekCount, 14);
  EXPECT_FALSE(User::game2());

  for (int org : {kChampionship, kWorld}) {
    ClearCareer();
    Start(org, teams[teams.size() - 25]->id);  // a European national team outside the league
    Ref<GameData> playoff = User::game1();
    ASSERT_TRUE(playoff);
    // These careers open with a play-off and not with the groups: four sides in two semi-finals of
    // two legs, so four matches over two weeks.
    EXPECT_EQ(playoff->phase, Phase::PlayoffSemiFinals);
    EXPECT_EQ(playoff->teams.size(), 4u);
    EXPECT_EQ(playoff->matches.size(), 4u);
    EXPECT_EQ(playoff->weekCount, 2);
  }
}

TEST_F(CompetitionTest, FriendlyMatch) {
  Ref<TeamData> user = TeamData::GetTeam(TeamIds(kL1)[0]);
  // The user's side gets its squad before the call and must come through it with the same player
  // objects. The rival is given none here, yet has 16 players afterwards.
  user->players = PlayerData::GetPlayers(*user, 28, 2);
  Ref<PlayerData> keep = user->players[0];
  Ref<TeamData> rival = TeamData::GetTeam(TeamIds(kL1)[1]);
  Ref<GameData> friendly = Competition::CreateFriendlyGame(user, rival, false);
  EXPECT_EQ(user->players[0], keep);
  EXPECT_EQ(friendly->org->id, 100);
  EXPECT_EQ(friendly->org->name2, "Friendly Match");
  EXPECT_EQ(friendly->org->teamCount, 2);
  EXPECT_EQ(friendly->org->roundCount, 1);
  ASSERT_EQ(friendly->matches.size(), 1u);
  Ref<MatchData> match = friendly->matches[0];
  EXPECT_TRUE(match->isFriendlyMatch);
  EXPECT_EQ(match->team1Id, user->id);
  EXPECT_EQ(rival->players.size(), 16u);
  EXPECT_TRUE(User::games.empty());
  match->mode = GameMode::Match;
  MatchEngine::SimulateMatch(*match);
  EXPECT_TRUE(rival->players[0]->stats.empty()) << "a friendly keeps no player statistics";
}

// Organisations and teams that would make a competition that never ends are refused when the
// career is made.
TEST_F(CompetitionTest, UnsoundCompetitionsAreRefused) {
  struct Case {
    const char* what;
    std::function<void(SmallWorld&)> damage;
    int org;
    bool national;
  };
  // Each row breaks one organisation and names a career that depends on it. The cup is reached
  // from level 2, as level 3 has none, and the championship from the nations league, whose top
  // four go on to it. Groups hold four teams, so 20 teams make five groups and 12 make three, and
  // both counts are refused.
  const Case cases[] = {
      {"a league level above 3", [](SmallWorld& w) { w.Org(kL3)->level = 4; }, kL3, false},
      {"a club league without a level", [](SmallWorld& w) { w.Org(kL3)->level = 0; }, kL3, false},
      {"a league with no members", [](SmallWorld& w) { w.Org(kL3)->teamCount = 0; }, kL3, false},
      {"a missing cup", [](SmallWorld& w) { w.Org(kCup)->code = "XXNC"; }, kL2, false},
      {"a cup with no room", [](SmallWorld& w) { w.Org(kCup)->teamCount = 0; }, kL2, false},
      {"a missing championship", [](SmallWorld& w) { w.Org(kChampionship)->code = "XXCP"; }, kNationsLeague, true},
      {"a championship of five groups", [](SmallWorld& w) { w.Org(kChampionship)->teamCount = 20; }, kNationsLeague,
       true},
      {"a tournament of three groups", [](SmallWorld& w) { w.Org(kChampionship)->teamCount = 12; }, kChampionship,
       true},
  };
  for (const Case& c : cases) {
    Rebuild([&] { c.damage(*this); });
    // A national career needs a national team, so the national rows borrow a member of the nations
    // league even when the career is the championship itself.
    int team = c.national ? TeamIds(kNationsLeague)[0] : TeamIds(c.org)[0];
    EXPECT_THROW(Start(c.org, team), CompetitionError) << c.what;
  }
}

TEST_F(CompetitionTest, PlayoffNeedsThreeRivals) {
  int asian = 0;
  Rebuild([&] {
    // The first three Asian sides move to Africa; && evaluates moved++ for Asian sides alone, so
    // the others are not counted. The second loop then ends on the last side still in Asia, which
    // has too few rivals left there for a play-off of four.
    int moved = 0;
    for (const Ref<TeamData>& t : teams)
      if (t->region == Region::Asia && moved++ < 3) t->region = Region::Africa;
    for (const Ref<TeamData>& t : teams)
      if (t->region == Region::Asia) asian = t->id;
  });
  try {
    Start(kWorld, asian);
    FAIL() << "a play-off of three teams was made";
  } catch (const CompetitionError& e) {
    // Other refusals throw the same type, so the message has to name the play-off to show that
    // this rule was the one that fired.
    EXPECT_NE(std::string(e.what()).find("play-off"), std::string::npos) << e.what();
  }
}

TEST_F(CompetitionTest, CupsPlayWithAPowerOfTwo) {
  struct Case {
    int clubs, teamCount;
    std::size_t size;
    Phase first;
  };
  // The size is the largest power of two that fits both the number of clubs and teamCount: 20
  // clubs with room for 32 give 16, 32 clubs with room for 12 give 8, and 3 clubs give 2. The
  // opening phase follows from that size.
  const Case cases[] = {{32, 32, 32, Phase::RoundOf32},
                        {20, 32, 16, Phase::RoundOf16},
                        {32, 12, 8, Phase::QuarterFinals},
                        {3, 32, 2, Phase::Final}};
  for (const Case& c : cases) {
    Rebuild([&] {
      Org(kCup)->teamCount = c.teamCount;
      // Clubs of country AA past the wanted number get another country, which takes them out of
      // the count for the national cup.
      int clubs = 0;
      for (const Ref<TeamData>& t : teams)
        if (t->country == "AA" && ++clubs > c.clubs) t->country = "ZZ";
    });
    Start(kL2, TeamIds(kL2)[0]);
    Ref<GameData> cup = User::game2();
    ASSERT_TRUE(cup);
    EXPECT_EQ(cup->teams.size(), c.size) << c.clubs << " " << c.teamCount;
    EXPECT_EQ(cup->phase, c.first);
    // The final is a single match even when the cup's other rounds have two legs, so a cup that
    // opens with its final lasts one week.
    EXPECT_EQ(cup->weekCount, c.first == Phase::Final ? 1 : 2);
    EXPECT_EQ(std::count(cup->teams.begin(), cup->teams.end(), User::team), 1);
  }
}

TEST_F(CompetitionTest, SingleLeggedFirstRoundWhenTheCupPlaysOnce) {
  Rebuild([&] { Org(kCup)->roundCount = 1; });
  Start(kL2, TeamIds(kL2)[0]);
  Ref<GameData> cup = User::game2();
  EXPECT_EQ(cup->weekCount, 1);
  // Sixteen clubs in ties of one leg give eight matches, half of what two legs would give.
  EXPECT_EQ(cup->matches.size(), 8u);
  for (const Ref<MatchData>& m : cup->matches) EXPECT_FALSE(m->IsDoubleRound());
}

TEST_F(CompetitionTest, CountdownsOfBansAndInjuries) {
  Start(kL2, TeamIds(kL2)[0]);
  Ref<GameData> league = User::game1(), cup = User::game2();
  Ref<PlayerData> banned = User::team->players[3], hurt = User::team->players[4];
  // The ban is kept in the player's entry for the league, the injury on the player himself. That
  // is why the cup's update below heals the injury but leaves the ban alone.
  banned->GetStats(*league->org)->AddCard(CardType::Red);
  hurt->injured = true;
  hurt->recoveryTime = 1;
  hurt->injuryType = 2;
  Competition::UpdatePlayerStatus(*cup->org, *User::team);
  EXPECT_TRUE(banned->GetStats(*league->org)->suspended) << "a league ban waits for league matchdays";
  EXPECT_FALSE(hurt->injured) << "injuries heal on any matchday";
  EXPECT_EQ(hurt->injuryType, 0);
  Competition::UpdatePlayerStatus(*league->org, *User::team);
  // After the first league update one matchday of the ban is still to come. The second update ends
  // it and clears the card that caused it, while the red card stays in the count of cards.
  EXPECT_EQ(banned->GetStats(*league->org)->suspensionTime, 1);
  Competition::UpdatePlayerStatus(*league->org, *User::team);
  const PlayerStats& s = *banned->GetStats(*league->org);
  EXPECT_FALSE(s.suspended);
  EXPECT_EQ(s.cardSuspension, CardType::None);
  EXPECT_EQ(s.rcards, 1);
}

TEST_F(CompetitionTest, RatingsRiseEverySixthMatch) {
  Start(kL3, TeamIds(kL3)[0]);
  Ref<PlayerData> p = User::team->players[0];
  for (int played = 0; played <= 12; ++played) {
    if (played > 0) {
      // Marks one more of the side's own matches on each turn, so the number of played matches
      // equals the loop variable.
      List<Ref<MatchData>> own = User::game1()->GetTeamMatches(*User::team);
      own[static_cast<std::size_t>(played - 1)]->played = true;
    }
    // Set back to 1 so that a rise shows. It is expected at 0, 6 and 12 played matches; 0 counts
    // because 0 % 6 is 0, so an update before the first match lifts the overall too.
    p->ovr = 1;
    Competition::UpdatePlayerAttributes(*User::team);
    EXPECT_EQ(p->ovr > 1, played % 6 == 0) << played;
  }
}

TEST_F(CompetitionTest, SquadRefreshFollowsTheDatabase) {
  Start(kL1, TeamIds(kL1)[0]);
  Ref<PlayerData> stays = User::team->players[5];
  // The overall and the squad number are changed by hand in the career. The refresh has to keep
  // both while it takes the new price from the database.
  stays->ovr = 93;
  stays->squadNum = 77;
  int leaving = User::team->players[6]->id;
  // In the database one player moves away, another arrives and one changes his looks.
  for (const Ref<PlayerData>& p : PlayerData::_players) {
    if (p->id == leaving) p->ct_id = 0;
    if (p->id == stays->id) p->price = 12345;
  }
  // Added after the loop, since growing the list inside it would invalidate the loop's iterators.
  // He is a copy of the last player with an id of his own, and as a forward placed at the end of
  // the database he also puts the order check below to work.
  Ref<PlayerData> arrival = std::make_shared<PlayerData>(*PlayerData::_players.back());
  arrival->id = 99999;
  arrival->ct_id = User::team->id;
  arrival->fieldPos = FieldPos::CF;
  arrival->mainPos = MainPos::FW;
  PlayerData::_players.push_back(arrival);
  Competition::UpdateTeamSquad(*User::team);
  EXPECT_FALSE(User::team->GetPlayer(leaving));
  ASSERT_TRUE(User::team->GetPlayer(99999));
  EXPECT_TRUE(User::team->squadUpdated);
  EXPECT_EQ(stays->price, 12345);
  EXPECT_EQ(stays->ovr, 93);
  EXPECT_EQ(stays->squadNum, 77);
  for (std::size_t i = 1; i < User::team->players.size(); ++i)
    EXPECT_LE(User::team->players[i - 1]->CompareToPosAndPrice(*User::team->players[i]), 0);
}

TEST_F(CompetitionTest, SeasonTargets) {
  struct Case {
    int org, rank;
    int nextOrg;
    const char* regional;
    bool relegated;
    int season;
    std::vector<int> joinedRanks;
  };
  // The season counter goes on to 2 when the side stays in its league and starts again at 1 when
  // it moves up or down. At the top level ranks 1 and 2 go to one continental league, rank 4 goes
  // to another together with ranks 3 and 5, and rank 6 gets none. Last place at level 3 has
  // nowhere lower to go, so it counts as staying and not as relegation. joinedRanks leaves out the
  // user's own rank.
  const Case cases[] = {
      {kL1, 1, kL1, "SL", false, 2, {2}},
      {kL1, 2, kL1, "SL", false, 2, {1}},
      {kL1, 4, kL1, "ML", false, 2, {3, 5}},
      {kL1, 6, kL1, "", false, 2, {}},
      {kL1, 10, kL2, "", true, 1, {}},
      {kL2, 3, kL1, "", false, 1, {}},
      {kL2, 5, kL2, "", false, 2, {}},
      {kL2, 8, kL3, "", true, 1, {}},
      {kL3, 1, kL2, "", false, 1, {}},
      {kL3, 10, kL3, "", false, 2, {}},
      {kNationsLeague, 8, kNationsLeague, "", false, 2, {}},
  };
  for (const Case& c : cases) {
    ClearCareer();
    Start(c.org, c.org == kNationsLeague ? TeamIds(c.org)[0] : TeamIds(c.org).back());
    Ref<GameData> league = User::game1();
    // No match is played here: the ranks alone decide the change, so each finish can be set
    // directly.
    SetRank(c.rank);
    SeasonChange change = SeasonChange::Create();
    std::string at = std::to_string(c.org) + " rank " + std::to_string(c.rank);
    EXPECT_EQ(change.org->id, c.nextOrg) << at;
    EXPECT_EQ(change.regionalLeague, c.regional) << at;
    EXPECT_EQ(change.isRelegated, c.relegated) << at;
    EXPECT_EQ(change.season, c.season) << at;
    if (change.regionalLeague.empty()) {
      EXPECT_TRUE(change.joinedTeams.empty()) << at;
      continue;
    }
    // The user's side stands last in joinedTeams, hence one more than the ranks listed: at rank 4
    // the list holds ranks 3 and 5 and then the user, three teams. ASSERT is needed because the
    // lines after it index into the list.
    ASSERT_EQ(change.joinedTeams.size(), c.joinedRanks.size() + 1) << at;
    EXPECT_EQ(change.joinedTeams.back(), User::team);
    std::set<int> expected, joined;
    for (const Ref<TeamData>& t : league->teams)
      if (std::count(c.joinedRanks.begin(), c.joinedRanks.end(), t->rank)) expected.insert(t->id);
    // Stops one short of the end, because the last entry is the user's side, which is kept as the
    // same object and is not a copy.
    for (std::size_t i = 0; i + 1 < change.joinedTeams.size(); ++i) {
      joined.insert(change.joinedTeams[i]->id);
      EXPECT_NE(change.joinedTeams[i], league->GetTeam(change.joinedTeams[i]->id)) << "a fresh copy from the database";
    }
    EXPECT_EQ(joined, expected) << at;
  }
}

TEST_F(CompetitionTest, RelegationCapsStrengthAndRedrawsOveralls) {
  Start(kL2, TeamIds(kL2)[0]);
  FinishSeason();
  // Far above the 200 that a level 3 club starts with, so a cap that does not work is noticed. In
  // the same way, an overall of 99 that survives would show that the redraw did not happen.
  User::team->strength = 700;
  for (const Ref<PlayerData>& p : User::team->players) p->ovr = 99;
  Competition::StartNextSeason(OrgData::GetOrg(kL3), 1, true, "", {});
  EXPECT_EQ(User::team->strength, 200);
  for (const Ref<PlayerData>& p : User::team->players) {
    EXPECT_LT(p->ovr, 99);
    // The one entry left is for the new league; level 3 has no cup that would add a second.
    EXPECT_EQ(p->stats.size(), 1u) << "last season's statistics are gone";
  }
  EXPECT_EQ(User::info->orgId, kL3);
  EXPECT_EQ(User::game1()->org->id, kL3);
  EXPECT_FALSE(User::game2()) << "no cup at level 3";
}

// The new season is on disk before the old one goes; a failure in between keeps every file
// of the career.
TEST_F(CompetitionTest, NewSeasonNeverLosesTheCareer) {
  Ref<GameInfo> info = Start(kL1, TeamIds(kL1)[0]);
  FinishSeason();
  SetRank(1);
  SeasonChange change = SeasonChange::Create();
  ASSERT_EQ(change.regionalLeague, "SL");
  change.Start();
  ASSERT_TRUE(User::game3());
  FinishSeason();
  std::string cupFile = SavedGames::GameFileName(info->gameId, 2),
              starsFile = SavedGames::GameFileName(info->gameId, 3);
  ASSERT_TRUE(DataExists(starsFile));
  // The career began in season 1 and stayed in its league once, so this is 2 and the change below
  // leads to season 3.
  std::int32_t season = User::game1()->season;

  // Finished seventh: the next season has no continental league. Its cup cannot be written.
  SetRank(7);
  SeasonChange next = SeasonChange::Create();
  // The league is written before the cup. When the cup's write fails, the disk holds the league of
  // season 3 beside the cup and the continental league of season 2, and the career has to load
  // even in this mixed state.
  FailNextWriteOf(cupFile);
  EXPECT_THROW(next.Start(), std::exception);
  EXPECT_TRUE(DataExists(starsFile)) << "the old season's files stay while the new one is not all saved";
  // Drops the career held in memory, so that the checks after loading show what the files contain.
  ClearCareer();
  User::LoadGame(SavedGames::_data->games[0]);
  ASSERT_TRUE(User::team);
  ASSERT_TRUE(User::game1());
  EXPECT_EQ(User::game1()->season, season + 1) << "the league was saved before the cup failed";
  EXPECT_TRUE(User::game2());
  EXPECT_TRUE(User::game3());

  // Once the new season is all on disk, what it replaces goes.
  std::filesystem::remove(FilePath::Data() + cupFile + ".tmp");
  // Starts the same season once more, now that the cup can be written. An empty league name and no
  // joined teams mean no continental league, so its old file is left over and has to go once the
  // saves are done.
  Competition::StartNextSeason(User::game1()->org, season + 1, false, "", {});
  EXPECT_FALSE(DataExists(starsFile));
  EXPECT_TRUE(DataExists(cupFile));
  ClearCareer();
  User::LoadGame(SavedGames::_data->games[0]);
  EXPECT_TRUE(User::game1() && User::game2());
  EXPECT_FALSE(User::game3());
}

// A new career over a saved one: the old files stay until the new career is saved.
TEST_F(CompetitionTest, OverwrittenCareerKeepsItsFilesUntilTheNewOneIsSaved) {
  Ref<GameInfo> info = Start(kL2, TeamIds(kL2)[0]);
  std::string leagueFile = SavedGames::GameFileName(info->gameId, 1), cupFile = SavedGames::GameFileName(info->gameId, 2);
  ASSERT_TRUE(DataExists(cupFile));
  auto overwrite = [&] {
    // The order matters: the entry first takes the new organisation and team, then the team gets
    // its squad, and CreateGame comes last because it builds and saves the competitions from that
    // entry.
    Ref<GameInfo> entry = SavedGames::_data->games[0];
    SavedGames::OverwriteGame(*entry, *OrgData::GetOrg(kL3), *TeamData::GetTeam(TeamIds(kL3)[0]));
    entry->team()->players = PlayerData::GetPlayers(*entry->team(), 28, 2);
    Competition::CreateGame(entry);
  };
  // With the league's file unwritable the new career is never complete, so loading has to bring
  // back the level 2 side with both its league and its cup.
  FailNextWriteOf(leagueFile);
  EXPECT_THROW(overwrite(), std::exception);
  ClearCareer();
  User::LoadGame(SavedGames::_data->games[0]);
  ASSERT_TRUE(User::team);
  EXPECT_EQ(User::team->id, TeamIds(kL2)[0]);
  EXPECT_TRUE(User::game1() && User::game2()) << "the old career is whole";

  std::filesystem::remove(FilePath::Data() + leagueFile + ".tmp");
  overwrite();
  // The new career is at level 3 and has no cup, so no new file replaces this one; it has to be
  // deleted, or the next load would pick up a cup from the old career.
  EXPECT_FALSE(DataExists(cupFile)) << "what the new career does not have goes once it is saved";
  ClearCareer();
  User::LoadGame(SavedGames::_data->games[0]);
  ASSERT_TRUE(User::game1());
  EXPECT_EQ(User::game1()->org->id, kL3);
  EXPECT_FALSE(User::game2());
}

// The simulation's boost is what the user plays with, never what is saved; the match's
// experience is saved with its competition.
TEST_F(CompetitionTest, SimulatedCupMatchKeepsItsExperienceAndNotTheBoost) {
  Ref<GameInfo> info = Start(kL2, TeamIds(kL2).back());
  Ref<GameData> cup = User::game2();
  Ref<MatchData> match;
  // The user's side can be drawn into any tie, so its first leg is searched for and not taken from
  // a fixed place.
  for (const Ref<MatchData>& m : cup->matches)
    if (m->IsUserMatch() && m->week == 1) match = m;
  ASSERT_TRUE(match);
  int before = User::team->strength;
  int xp = MatchEngine::SimulateUserMatch(GameMode::Match, *match, 1000);
  ASSERT_TRUE(match->played);
  EXPECT_GT(xp, 0);
  // Experience may raise the strength above the 300 a level 2 club starts with, but a value of
  // 1000 would mean that the boost for the simulated match was left on the team.
  EXPECT_GE(User::team->strength, before);
  EXPECT_LT(User::team->strength, 1000);
  // Read straight from the files and not through User::LoadGame. The strength in the team's file,
  // the experience in the cup's file and teamStrength in the career's entry all have to agree with
  // memory.
  Ref<TeamData> saved = FileManager::LoadData<TeamData>(FilePath::Data(), SavedGames::TeamFileName(*info));
  EXPECT_EQ(saved->strength, User::team->strength);
  Ref<GameData> savedCup = FileManager::LoadData<GameData>(FilePath::Data(), SavedGames::GameFileName(info->gameId, 2));
  EXPECT_EQ(savedCup->xp.value(), xp);
  EXPECT_EQ(info->teamStrength, User::team->strength);
}

// The championship's group stage starts every player's record in it afresh: what the
// play-off left (appearances, goals, cards and bans) is dropped.
TEST_F(CompetitionTest, GroupStartDropsThePlayoffStatistics) {
  Start(kChampionship, teams[teams.size() - 25]->id);
  Ref<GameData> championship = User::game1();
  ASSERT_TRUE(championship);
  // Steps on until the draw is due. The limit of ten keeps a side that never reaches the groups
  // from looping without end; the assertion after the loop then reports it.
  for (int step = 0; step < 10 && !championship->createGroups; ++step) ASSERT_TRUE(CareerDriver::Step(1000));
  ASSERT_TRUE(championship->createGroups) << "the user's side wins its play-off";
  // Adds up the records of all the teams and not just the user's, because the group stage resets
  // every player. Players without an entry for the championship add nothing.
  auto played = [&] {
    int apps = 0;
    for (const Ref<TeamData>& team : championship->teams)
      for (const Ref<PlayerData>& p : team->players)
        if (Ref<PlayerStats> stats = p->GetStats(*championship->org)) apps += stats->apps + stats->goals + stats->ycards;
    return apps;
  };
  ASSERT_GT(played(), 0) << "the play-off left statistics";
  Ref<PlayerData> banned = User::team->players[3];
  // The sum in played leaves out red cards and bans, so a ban still running at the draw is set up
  // here and checked separately.
  banned->GetStats(*championship->org)->AddCard(CardType::Red);
  Competition::StartGroups(*championship);
  EXPECT_EQ(played(), 0);
  // Fetched again after the reset, which may have put a new entry in place of the one that took
  // the card.
  const PlayerStats& fresh = *banned->GetStats(*championship->org);
  EXPECT_FALSE(fresh.suspended);
  EXPECT_EQ(fresh.rcards, 0);
}

TEST_F(CompetitionTest, GroupDrawStartsTheStage) {
  Start(kL1, TeamIds(kL1)[0]);
  FinishSeason();
  // First place at the top level earns a continental league, which becomes game3 once the change
  // is started.
  SetRank(1);
  SeasonChange::Create().Start();
  Ref<GameData> stars = User::game3();
  ASSERT_TRUE(stars);
  EXPECT_TRUE(stars->createGroups);
  EXPECT_EQ(stars->teams.size(), 16u);
  // Before the draw the competition has its teams but no running week and no matches, and
  // createGroups tells that StartGroups is still due. Simulating in this state must not end the
  // competition.
  EXPECT_EQ(stars->week, 0);
  EXPECT_TRUE(stars->matches.empty());
  MatchEngine::SimulateNextMatches(GameMode::Match, *stars, true);
  EXPECT_TRUE(stars->isContinues()) << "nothing happens before the draw";
  Competition::StartGroups(*stars);
  EXPECT_FALSE(stars->createGroups);
  EXPECT_EQ(stars->phase, Phase::Groups);
  EXPECT_EQ(stars->week, 1);
  EXPECT_EQ(stars->weekCount, 6);
  // Four groups of four play home and away: 4 * 3 = 12 matches in a group, 48 in all, spread over
  // 2 * 4 - 2 = 6 weeks.
  EXPECT_EQ(stars->matches.size(), 4u * 12u);
  std::map<int, int> perGroup;
  for (const Ref<TeamData>& t : stars->teams) ++perGroup[t->groupId];
  EXPECT_EQ(perGroup.size(), 4u);
  for (auto [group, count] : perGroup) EXPECT_EQ(count, 4) << group;
}

}  // namespace
