#include <gtest/gtest.h>

#include <array>

#include "competitions/SeasonRunner.h"
#include "competitions/SmallWorld.h"
#include "data/RegionExt.h"
#include "support/RunLength.h"

namespace {

// Careers of every kind on the shipped database, three seasons each (a tournament career to
// its end, three times), every match decided by the simulator. The shortened form plays fewer
// of the careers of each kind.
class ShippedCareerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    PlayerData::Initialize();
    _shipped = PlayerData::_players;
  }
  static void TearDownTestSuite() { _shipped = {}; }
  void SetUp() override {
    memoryRoot.Use();
    run.reloadEvery = ReloadEvery();
    PlayerData::_players = _shipped;
    platform::Random::SeedForTests(424242);
    GameSettings::Create();
    SmallWorld::ClearCareer();
  }

  // The shipped competitions are large: the reload check runs every third matchday, every
  // ninth in the shortened form.
  static int ReloadEvery() { return RunLength(3, 9); }

  static Ref<OrgData> Org(const std::string& code) {
    Ref<OrgData> org = OrgData::GetOrg(code);
    EXPECT_TRUE(org) << code;
    return org;
  }
  // The teams the career wizard offers: a club of the country's top league, or a national team
  // of the organisation's region (any for the world); the index-th of them.
  static int PickTeam(const OrgData& org, std::size_t index) {
    List<Ref<TeamData>> offered;
    Ref<OrgData> top = org.isClub() ? OrgData::GetOrg(org.country + "L1") : nullptr;
    for (const Ref<TeamData>& t : TeamData::GetTeams()) {
      if (t->isRefTeam()) continue;
      if (org.isClub() ? top && t->org1_id == top->id
                       : t->isNational() && (org.region == Region::World || t->region == org.region))
        offered.push_back(t);
    }
    if (offered.empty()) {
      ADD_FAILURE() << "the database offers no team for " << org.code;
      return 0;
    }
    return offered[index % offered.size()]->id;
  }
  void Start(const Ref<OrgData>& org, std::size_t index) {
    ASSERT_TRUE(org);
    SmallWorld::ClearCareer();
    CareerDriver::Start(org, PickTeam(*org, index));
  }
  // A national-team career with the team of that country.
  void Start(const Ref<OrgData>& org, const std::string& country) {
    ASSERT_TRUE(org);
    int id = 0;
    for (const Ref<TeamData>& t : TeamData::GetTeams())
      if (t->isNational() && !t->isRefTeam() && t->country == country) id = t->id;
    ASSERT_NE(id, 0) << "no national team of " << country;
    SmallWorld::ClearCareer();
    CareerDriver::Start(org, id);
  }
  void Seasons(int count, int userStrength = 0) {
    for (int season = 0; season < count && !HasFatalFailure(); ++season) {
      run.PlaySeason(userStrength);
      if (HasFatalFailure()) return;
      run.NextSeason();
    }
  }

  MemoryRoot memoryRoot;
  TestStorage storage;
  SeasonRunner run;

 private:
  static List<Ref<PlayerData>> _shipped;
};

List<Ref<PlayerData>> ShippedCareerTest::_shipped;

const char* const kClubCountries[] = {"EN", "ES", "IT", "DE", "FR", "PT", "NL", "TR",
                                      "RU", "BR", "AR", "MX", "US", "JP", "KR", "ID"};

// The level every club career starts at (the shortened form: every fourth country).
TEST_F(ShippedCareerTest, EveryClubCountryFromItsOpenLevel) {
  const std::size_t stride = RunLength(1, 4);
  for (std::size_t index = 0; index < std::size(kClubCountries); index += stride) {
    const char* country = kClubCountries[index];
    SCOPED_TRACE(country);
    Start(Org(std::string(country) + "L3"), index);
    if (HasFatalFailure()) return;
    Seasons(3);
    if (HasFatalFailure()) return;
  }
}

// A strong side climbs from the third level to the first, with the national cup of 32 on the
// way.
TEST_F(ShippedCareerTest, ClimbingThroughTheLevels) {
  const char* const countries[] = {"EN", "BR", "JP"};
  for (int i = 0; i < RunLength(3, 1); ++i) {
    const char* country = countries[i];
    SCOPED_TRACE(country);
    run = SeasonRunner();
    run.reloadEvery = ReloadEvery();
    Start(Org(std::string(country) + "L3"), 1);
    if (HasFatalFailure()) return;
    Seasons(3, 1000);
    if (HasFatalFailure()) return;
    ASSERT_EQ(run.levels.size(), 3u);
    EXPECT_EQ(run.levels[0], 2);
    EXPECT_EQ(run.levels[1], 1);
  }
}

// Top-level careers: a first season, then one that leads to each continental league, and one
// more as it comes. The shortened form reaches the two leagues of Europe once each and plays no
// season more.
TEST_F(ShippedCareerTest, ContinentalClubLeagues) {
  struct Case {
    const char* country;
    int rank;  // the finish that leads to the continental league
    const char* league;
    bool shortened;  // played in the shortened form too
  };
  const Case cases[] = {{"EN", 1, "EUSL", true},  {"IT", 5, "EUML", true},  {"PT", 4, "EUML", false},
                        {"BR", 2, "AMSL", false}, {"JP", 3, "ASSL", false}, {"FR", 3, "EUSL", false}};
  std::size_t index = 2;
  int played = 0;
  for (const Case& c : cases) {
    if (ShortRuns() && !c.shortened) {
      ++index;
      continue;
    }
    SCOPED_TRACE(c.country);
    ++played;
    Start(Org(std::string(c.country) + "L1"), index++);
    if (HasFatalFailure()) return;
    run.PlaySeason();
    if (HasFatalFailure()) return;
    SeasonRunner::SetRank(c.rank);
    run.NextSeason();
    ASSERT_TRUE(User::game3());
    EXPECT_EQ(User::game3()->org->code, c.league);
    Seasons(RunLength(2, 1));
    if (HasFatalFailure()) return;
  }
  EXPECT_GE(run.continentalSeasons, played);
}

// The shortened form plays every other league.
TEST_F(ShippedCareerTest, NationalLeagues) {
  const char* const codes[] = {"EUNL", "AMNL", "ASNL", "AFNL"};
  for (std::size_t i = 0; i < std::size(codes); i += RunLength(1, 2)) {
    const char* code = codes[i];
    for (int strength : {0, 1000}) {
      SCOPED_TRACE(std::string(code) + " at " + std::to_string(strength));
      Ref<OrgData> league = Org(code);
      Start(league, 3);
      if (HasFatalFailure()) return;
      for (int season = 0; season < 3; ++season) {
        run.PlaySeason(strength);
        if (HasFatalFailure()) return;
        if (User::team->rank <= 4) {
          ASSERT_TRUE(User::game2()) << "the top four go on to the championship";
          EXPECT_EQ(User::game2()->org->code, RegionExt::Code(league->region) + "CP");
        }
        run.NextSeason();
      }
    }
  }
}

// A tournament career: the play-off, then the championship or the world tournament, to its
// end; the home screen then starts another one.
TEST_F(ShippedCareerTest, NationalTournaments) {
  // Three sides of each region: the first plays with its own strength and is strong enough not
  // to go out in a two-match play-off before the season has anything to check; the others play
  // as the strongest side of all.
  const std::pair<const char*, std::array<const char*, 3>> careers[] = {
      {"EUCP", {"PT", "NL", "TR"}}, {"AMCP", {"CO", "CL", "PE"}}, {"ASCP", {"IR", "IQ", "QA"}},
      {"AFCP", {"CM", "CI", "DZ"}}, {"WOCP", {"PT", "NL", "TR"}},
  };
  int groupStages = 0;
  for (const auto& [code, countries] : careers) {
    for (int career = 0; career < 3; ++career) {
      SCOPED_TRACE(std::string(code) + " career " + std::to_string(career));
      Start(Org(code), countries[static_cast<std::size_t>(career)]);
      if (HasFatalFailure()) return;
      run.PlaySeason(career == 0 ? 0 : 1000);
      if (HasFatalFailure()) return;
      Ref<GameData> tournament = User::game1();
      EXPECT_TRUE(tournament->isCompleted || tournament->isEliminated);
      groupStages += tournament->phase >= Phase::Groups;
      EXPECT_FALSE(User::isGameContinues());
    }
  }
  EXPECT_GE(groupStages, 8);
}

TEST_F(ShippedCareerTest, FriendlyMatches) {
  List<Ref<TeamData>> all = TeamData::GetTeams();
  for (std::size_t i = 0; i + 1 < all.size(); i += 97) {
    Ref<TeamData> user = TeamData::GetTeam(all[i]->id), rival = TeamData::GetTeam(all[i + 1]->id);
    User::LoadQuickGame(user);
    Ref<GameData> game = Competition::CreateFriendlyGame(user, rival, true);
    Ref<MatchData> match = game->matches[0];
    match->mode = GameMode::Match;
    match->played = true;
    MatchEngine::SimulateMatch(*match);
    ASSERT_TRUE(match->team1()->info && match->team2()->info);
    EXPECT_EQ(match->team1()->info->squad.size(), 11u) << user->name2;
    EXPECT_EQ(match->team2()->info->squad.size(), 11u) << rival->name2;
    EXPECT_EQ(match->stats1->possession + match->stats2->possession, 100);
  }
}

}  // namespace
