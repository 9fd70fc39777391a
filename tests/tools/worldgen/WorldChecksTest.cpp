// Every rule of the shipped world passes on a small world that keeps it and catches the one
// change that breaks it, naming the rule and the record.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "../../../tools/worldgen/Countries.h"
#include "../../../tools/worldgen/NameMaker.h"
#include "../../../tools/worldgen/WorldBuilder.h"
#include "../../../tools/worldgen/WorldChecks.h"
#include "MiniWorld.h"

namespace {

using Context = WorldChecks::Context;

// The organisations come straight from WorldBuilder::PlanOrgs, so cases built on this world look
// up planned codes such as EUML or WOCP and change one of them. No teams are added, which suits
// rules that judge the organisations alone.
MiniWorld Planned() {
  MiniWorld m;
  m.world.orgs = WorldBuilder::PlanOrgs();
  return m;
}

// Four clubs fill the league's four places, and their last arguments run from 601 to 604, so no
// two are equal. Taking a club away or raising teamCount to 5 upsets the same balance from either
// side.
MiniWorld League() {
  MiniWorld m;
  auto league = m.Org("ENL1", OrgType::League, TeamType::Club, Region::Europe, "EN", 4, 2, 1);
  for (int id = 1; id <= 4; ++id) m.Club(id, "EN", league->id, 600 + id);
  return m;
}

// Exactly 32 English clubs stand ready for the cup's 32 places, with organisation 0, that is, in
// no league. There is no spare club, so giving team 9 another country leaves 31 and breaks the
// rule.
MiniWorld Cup() {
  MiniWorld m;
  m.Org("ENNC", OrgType::Tournament, TeamType::Club, Region::Europe, "EN", 32, 2);
  for (int id = 1; id <= 32; ++id) m.Club(id, "EN", 0, 300 + id);
  return m;
}

// Europe's first continental league of 16: England's four qualifying places and twelve clubs
// of a country without a league of its own.
MiniWorld Continental() {
  MiniWorld m;
  auto league = m.Org("ENL1", OrgType::League, TeamType::Club, Region::Europe, "EN", 4, 2, 1);
  auto stars = m.Org("EUSL", OrgType::Tournament, TeamType::Club, Region::Europe, "NN", 16, 2);
  // These four keep the league as their first organisation and enter the continental one through
  // org2_id, while the twelve below have it as their first. Clearing org2_id of team 2 therefore
  // leaves 15 of the 16 places filled.
  for (int id = 1; id <= 4; ++id) m.Club(id, "EN", league->id, 700 + id)->org2_id = stars->id;
  for (int id = 5; id <= 16; ++id) m.Club(id, "BE", stars->id, 600 + id);
  return m;
}

// Takes the first count countries of the region in the order Countries::OfRegion gives them. The
// count must not exceed that list, because the index is not checked. Each region gets its own
// block of 50 ids, starting at 500 plus 50 times the enum value, so calls for several regions in
// one world don't collide while count stays at 50 or less.
void Nationals(MiniWorld& m, Region region, int count, int org1) {
  auto countries = Countries::OfRegion(region);
  for (int i = 0; i < count; ++i)
    m.Team(500 + static_cast<int>(region) * 50 + i, TeamType::National, countries[static_cast<std::size_t>(i)]->code,
           region, org1, 400 + static_cast<int>(region) * 50 + i);
}

// All 21 teams name the league of 8 as their first organisation. The cases shorten the team list:
// with 19 left the cup of 16 must be reported, and with 6 left the league can't even fill its own
// 8 places.
MiniWorld NationalLeague() {
  MiniWorld m;
  auto league = m.Org("AFNL", OrgType::League, TeamType::National, Region::Africa, "NN", 8);
  m.Org("AFCP", OrgType::Tournament, TeamType::National, Region::Africa, "NN", 16, 1);
  Nationals(m, Region::Africa, 21, league->id);
  return m;
}

// The four regions give 19 + 11 + 9 + 9 = 48 teams for 32 places. Africa is added last, so erasing
// the last team takes one from Africa, and that single loss must already break the rule. Keep the
// order of these calls if the case is to go on testing that region.
MiniWorld WorldCup() {
  MiniWorld m;
  m.Org("WOCP", OrgType::Tournament, TeamType::National, Region::World, "NN", 32, 1);
  Nationals(m, Region::Europe, 19, 0);
  Nationals(m, Region::America, 11, 0);
  Nationals(m, Region::Asia, 9, 0);
  Nationals(m, Region::Africa, 9, 0);
  return m;
}

// The league has four places but holds one club, which is enough here: the test runs just the rule
// its case names, so a fixture has to keep that rule and may ignore the others. Cases rely on the
// id 7 in the records they expect.
MiniWorld Club() {
  MiniWorld m;
  auto league = m.Org("ENL1", OrgType::League, TeamType::Club, Region::Europe, "EN", 4, 2, 1);
  m.Squad(m.Club(7, "EN", league->id, 650));
  return m;
}

// Adds to the club world a team 8 that has no organisation and no squad and points at team 7
// through ref_id. The three hidden-pools cases each take away one of these traits: they give it a
// league, make it refer to itself, or move a player into it.
MiniWorld Hidden() {
  MiniWorld m = Club();
  m.Club(8, "NN", 0, 640)->ref_id = 7;
  return m;
}

// An African nations league whose teams show four different codes.
MiniWorld NamedNations() {
  MiniWorld m;
  auto league = m.Org("AFNL", OrgType::League, TeamType::National, Region::Africa, "NN", 4);
  const char* names[] = {"Ghana", "Kenya", "Mali", "Benin"};
  // The ids run from 600 to 603, so team 603 is Benin and team 602 is Mali. The team-codes case
  // renames 603 to Malawi, which begins like Mali, and expects the later of the two to be named.
  for (int i = 0; i < 4; ++i) m.Team(600 + i, TeamType::National, "NN", Region::Africa, league->id, 500 + i)->name2 = names[i];
  return m;
}

MiniWorld DeveloperKeys() {
  MiniWorld m;
  // The rule reports these ids as two pairs, 75 with 165 and 433 with 434. One case removes a team
  // of the first pair, the other changes the type of a team in the second.
  for (int id : {75, 165, 433, 434}) m.Club(id, "EN", 0, 500 + id);
  return m;
}

// Returns the first player in list order with this position, and changes made through the result
// reach the world itself. Once that player has been moved elsewhere, the next call finds another
// one. The result is null if nobody plays there; the cases use it unchecked, so their fixture must
// have such a player.
Ref<PlayerData> Player(MiniWorld& m, FieldPos pos) {
  for (const auto& p : m.world.players)
    if (p->fieldPos == pos) return p;
  return nullptr;
}

// One row of the table: a world that keeps the rule, one change to it, and the record that must
// then be reported. Several rows may share a rule, one for each way of breaking it.
struct Case {
  // Must be spelled as in WorldChecks::Rules, because it selects the rule to run and is also
  // expected at the start of the message.
  const char* rule;
  // Called anew for each row, so a change made by one case can't leak into the next.
  std::function<MiniWorld()> fixture;
  // Gets the context as well as the world, since a rule may compare the world with something
  // outside it: the stable-org-ids case leaves the world alone and changes a remembered id.
  std::function<void(MiniWorld&, Context&)> breakIt;
  // A part of the violation's record, not the whole of it: "(ENL1)" matches whatever id and name
  // stand before the code.
  const char* record;
};

// Built once, on the first call, and shared by both tests below. A rule added to WorldChecks needs
// at least one row here, or EveryRuleHasACase fails.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"codes", Planned, [](MiniWorld& m, Context&) { std::erase(m.world.orgs, m.FindOrg("EUML")); }, "code EUML"},
      {"codes", Planned, [](MiniWorld& m, Context&) { m.FindOrg("ASSL")->code = "AMSL"; }, "(AMSL)"},
      {"codes", Planned, [](MiniWorld& m, Context&) { m.FindOrg("WOCP")->region = Region::Africa; }, "region World"},
      {"org-ids", Planned, [](MiniWorld& m, Context&) { m.FindOrg("ESL1")->id = 99; }, "(ESL1)"},
      {"friendly-org-id", Planned, [](MiniWorld& m, Context&) { m.FindOrg("WOCP")->id = 100; }, "(WOCP)"},
      {"stable-org-ids", Planned, [](MiniWorld&, Context& c) { c.previousOrgIds["ENL1"] = 5; }, "(ENL1)"},
      {"league-levels", Planned, [](MiniWorld& m, Context&) { m.FindOrg("ENL2")->level = 3; }, "(ENL2)"},
      {"league-levels", Planned, [](MiniWorld& m, Context&) { m.FindOrg("JPL1")->region = Region::Europe; }, "(JPL1)"},
      {"league-sizes", League, [](MiniWorld& m, Context&) { m.world.teams.pop_back(); }, "(ENL1)"},
      {"league-sizes", League, [](MiniWorld& m, Context&) { m.FindOrg("ENL1")->teamCount = 5; }, "(ENL1)"},
      {"national-cups", Cup, [](MiniWorld& m, Context&) { m.FindOrg("ENNC")->roundCount = 1; }, "(ENNC)"},
      {"national-cups", Cup, [](MiniWorld& m, Context&) { m.FindTeam(9)->country = "BE"; }, "(ENNC)"},
      {"group-counts", Planned, [](MiniWorld& m, Context&) { m.FindOrg("EUCP")->teamCount = 20; }, "(EUCP)"},
      {"continental-places", Continental, [](MiniWorld& m, Context&) { m.FindTeam(2)->org2_id = 0; }, "(EUSL)"},
      {"continental-places", Continental, [](MiniWorld& m, Context&) { m.FindTeam(9)->country = "ES"; }, "(EUSL)"},
      {"national-paths", NationalLeague, [](MiniWorld& m, Context&) { m.world.teams.resize(19); }, "(AFCP)"},
      {"national-paths", NationalLeague, [](MiniWorld& m, Context&) { m.world.teams.resize(6); }, "(AFNL)"},
      {"world-quotas", WorldCup, [](MiniWorld& m, Context&) { std::erase(m.world.teams, m.world.teams.back()); },
       "(WOCP)"},
      {"world-quotas", WorldCup, [](MiniWorld& m, Context&) { m.FindOrg("WOCP")->teamCount = 24; }, "(WOCP)"},
      {"squad-sizes", Club, [](MiniWorld& m, Context&) { m.world.players.pop_back(); }, "team 7"},
      {"goalkeepers", Club,
       [](MiniWorld& m, Context&) {
         // Both position fields change together, so the player remains a consistent defender and
         // the squad keeps its size; what it loses is a goalkeeper.
         auto p = Player(m, FieldPos::GK);
         p->fieldPos = FieldPos::CB, p->mainPos = MainPos::DF;
       },
       "team 7"},
      {"formations", Club,
       [](MiniWorld& m, Context&) {
         // Turns every forward and attacking midfielder into a central midfielder, so no formation
         // can find its attackers. The number of players stays the same.
         for (auto& p : m.world.players)
           if (p->mainPos == MainPos::FW || p->fieldPos == FieldPos::AM)
             p->fieldPos = FieldPos::CM, p->mainPos = MainPos::MF;
       },
       "team 7"},
      {"formations", Club,
       [](MiniWorld& m, Context&) {
         // The defence loses two players, the first left back and the first centre back, while the
         // attack stays whole. This is the opposite end of the pitch from the case above.
         auto p = Player(m, FieldPos::LB);
         p->fieldPos = FieldPos::CM, p->mainPos = MainPos::MF;
         p = Player(m, FieldPos::CB);
         p->fieldPos = FieldPos::CM, p->mainPos = MainPos::MF;
       },
       "team 7"},
      {"distinct-prices", Club, [](MiniWorld& m, Context&) { m.world.players[3]->price = m.world.players[9]->price; },
       "player"},
      {"shirt-numbers", Club, [](MiniWorld& m, Context&) { m.world.players[3]->num1 = m.world.players[9]->num1; },
       "player"},
      {"shirt-numbers", Club, [](MiniWorld& m, Context&) { m.world.players[3]->num1 = 100; }, "player 4"},
      {"captains", Club, [](MiniWorld& m, Context&) { m.world.players[2]->captain = true; }, "team 7"},
      {"positions", Club, [](MiniWorld& m, Context&) { m.world.players[5]->mainPos = MainPos::FW; }, "player 6"},
      {"looks", Club, [](MiniWorld& m, Context&) { m.world.players[5]->skin = 3; }, "player 6"},
      {"looks", Club, [](MiniWorld& m, Context&) { m.world.players[5]->head = 16; }, "player 6"},
      {"board-points", Club, [](MiniWorld& m, Context&) { m.world.players[5]->foot = Foot::None; }, "player 6"},
      {"board-points", Club, [](MiniWorld& m, Context&) { m.world.players[5]->foot = static_cast<Foot>(7); },
       "player 6"},
      {"strength-bands", League, [](MiniWorld& m, Context&) { m.FindTeam(3)->strength = 400; }, "team 3"},
      {"strength-distinct", League, [](MiniWorld& m, Context&) { m.FindTeam(3)->strength = m.FindTeam(1)->strength; },
       "team"},
      {"kit-colours", Club, [](MiniWorld& m, Context&) { m.FindTeam(7)->j2_c1 = "D0102E"; }, "team 7"},
      {"kit-colours", Club, [](MiniWorld& m, Context&) { m.FindTeam(7)->j1_c3 = "red"; }, "team 7"},
      {"kit-masks", Club, [](MiniWorld& m, Context&) { m.FindTeam(7)->j1_name = "zigzag"; }, "team 7"},
      {"kit-masks", Club, [](MiniWorld& m, Context&) { m.FindTeam(7)->j2_name = "national_plain"; }, "team 7"},
      {"hidden-pools", Hidden, [](MiniWorld& m, Context&) { m.FindTeam(8)->org1_id = 1; }, "team 8"},
      {"hidden-pools", Hidden, [](MiniWorld& m, Context&) { m.FindTeam(8)->ref_id = 8; }, "team 8"},
      {"hidden-pools", Hidden, [](MiniWorld& m, Context&) { m.world.players[0]->ct_id = 8; }, "team 8"},
      {"developer-keys", DeveloperKeys, [](MiniWorld& m, Context&) { m.FindTeam(434)->type = TeamType::National; },
       "teams 433 and 434"},
      {"developer-keys", DeveloperKeys, [](MiniWorld& m, Context&) { std::erase(m.world.teams, m.FindTeam(75)); },
       "teams 75 and 165"},
      {"real-names", Club, [](MiniWorld& m, Context&) { m.world.players[4]->name1 = "Lionel Messi"; }, "player 5"},
      {"real-names", Club, [](MiniWorld& m, Context&) { m.FindTeam(7)->name2 = "Real Madrid"; }, "team 7"},
      {"real-names", Club, [](MiniWorld& m, Context&) { m.world.players[4]->name1 = "Alejandro Toledo Vega"; },
       "player 5"},
      {"real-names", Club, [](MiniWorld& m, Context&) { m.world.players[4]->name1 = "Jae-in Moon"; }, "player 5"},
      {"real-club-towns", Club, [](MiniWorld& m, Context&) { m.FindTeam(7)->name2 = "TSV Rosenheim"; }, "team 7"},
      {"real-club-towns", Club, [](MiniWorld& m, Context&) { m.FindTeam(7)->name2 = "Rio Claro AC"; }, "team 7"},
      {"team-codes", League,
       [](MiniWorld& m, Context&) {
         // The two names differ as a whole but begin alike, so they compete for one code. The
         // violation is expected on team 2, the later of the two.
         m.FindTeam(1)->name2 = "TSV Rosenfeld";
         m.FindTeam(2)->name2 = "TSV Rosenau";
       },
       "team 2"},
      {"team-codes", NamedNations, [](MiniWorld& m, Context&) { m.FindTeam(603)->name2 = "Malawi"; }, "team 603"},
      {"display-names", League,
       [](MiniWorld& m, Context&) {
         // Again two different full names, this time too close in the form that is displayed. Team
         // 1 comes first and keeps its name; team 2 is the one to be reported.
         m.FindTeam(1)->name2 = "Sporting Villarosa";
         m.FindTeam(2)->name2 = "Sporting Olmorosa";
       },
       "team 2"},
      {"display-names", Club, [](MiniWorld& m, Context&) { m.FindTeam(7)->name2 = "Kirchheimbolandenstadt FC"; },
       "team 7"},
      {"short-names", Club, [](MiniWorld& m, Context&) { m.world.players[4]->name2 = "Sam Holtby"; }, "player 5"},
      {"short-names", Club,
       [](MiniWorld& m, Context&) {
         // Here name2 is made from the new name1 by the name maker itself, so the two belong
         // together. The rule must still object, unlike in the row before, where a foreign name2
         // is put beside an unchanged name1.
         auto& p = *m.world.players[4];
         p.name1 = "Carlos Quintana Ibáñez";
         p.name2 = NameMaker::ShortForm(p.name1);
       },
       "player 5"},
      {"player-teams", Club, [](MiniWorld& m, Context&) { m.world.players[4]->ct_id = 99; }, "player 5"},
      {"player-teams", Club, [](MiniWorld& m, Context&) { m.world.players[4]->id = 1; }, "player 1"},
  };
  return cases;
}

// Each case runs its rule twice on the same world, before and after the change. The first run must
// find nothing, which shows that the later violation comes from the change and not from the
// fixture.
TEST(WorldChecksTest, EachRuleCatchesTheChangeThatBreaksIt) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(std::string(c.rule) + " / " + c.record);
    MiniWorld m = c.fixture();
    Context context;
    // The world's own ids stand in as those of the previous run, so stable-org-ids finds no
    // difference at first. This has to come before breakIt, which overwrites one entry: ENL1
    // becomes 5.
    for (const auto& o : m.world.orgs) context.previousOrgIds[o->code] = o->id;
    auto before = WorldChecks::Run(c.rule, m.world, context);
    // The message after << is evaluated only when the expectation fails, so front() isn't called
    // on an empty list.
    EXPECT_TRUE(before.empty()) << before.front().Message();
    c.breakIt(m, context);
    auto after = WorldChecks::Run(c.rule, m.world, context);
    // Ends the test here if nothing was found, because the lines below call front() on the list.
    ASSERT_FALSE(after.empty());
    bool named = false;
    // One change may lead to several violations, in whatever order, so it is enough that one of
    // them names the record.
    for (const auto& v : after) named = named || v.record.find(c.record) != std::string::npos;
    EXPECT_TRUE(named) << after.front().Message();
    // rfind with position 0 can match only at the very start, so this checks that the message
    // begins with the rule's name.
    EXPECT_EQ(after.front().Message().rfind(std::string("rule ") + c.rule + ": ", 0), 0u) << after.front().Message();
  }
}

// Compares in one direction: each rule that WorldChecks lists must appear in the table. The set
// folds rules with several rows into one entry.
TEST(WorldChecksTest, EveryRuleHasACase) {
  std::set<std::string> tested;
  for (const Case& c : Cases()) tested.insert(c.rule);
  for (const auto& rule : WorldChecks::Rules()) EXPECT_TRUE(tested.count(rule.name)) << rule.name;
  // An unknown rule name must give a violation. An empty result would read as a pass, and a
  // misspelt name would go unnoticed.
  EXPECT_FALSE(WorldChecks::Run("no-such-rule", World{}).empty());
}

}  // namespace
