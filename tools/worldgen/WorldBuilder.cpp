/*
 * Draws a complete fictional world from one seed. Build runs a fixed chain of steps, each reading
 * what earlier ones left in the members: organisations first, then clubs, continental places,
 * names, national teams, squads, captains and at last player ids. Teams and players are shared
 * objects, so a later step changes them in place and the world's lists see the change. Random
 * draws come from streams named by a purpose text, and sets of used values keep strengths
 * distinct. A plan that cannot be met, such as an unknown organisation code or a full strength
 * range, throws instead of giving a partial world.
 */
#include "WorldBuilder.h"

#include <algorithm>
#include <stdexcept>

#include "Countries.h"
#include "KitMaker.h"
#include "NamePools.h"
#include "OrgIdTable.h"
#include "QualifyingPlaces.h"
#include "SquadRules.h"

namespace {
using F = FieldPos;

// Squads by field position: a top-league club, every other club, a national team.
const std::vector<std::pair<FieldPos, int>> kTopSquad = {{F::GK, 3}, {F::CB, 4}, {F::LB, 2}, {F::RB, 2},
                                                         {F::DM, 2}, {F::CM, 3}, {F::LM, 1}, {F::RM, 1},
                                                         {F::AM, 2}, {F::LW, 1}, {F::RW, 1}, {F::CF, 2}};
// These counts add up to 16 and those of kTopSquad to 24, the squadSize values written into the
// club plans. MakeSquad chooses the table by squadSize but takes the number of players from the
// table, so the two must change together.
const std::vector<std::pair<FieldPos, int>> kSquad = {{F::GK, 2}, {F::CB, 3}, {F::LB, 1}, {F::RB, 1},
                                                      {F::DM, 1}, {F::CM, 2}, {F::LM, 1}, {F::RM, 1},
                                                      {F::AM, 1}, {F::LW, 1}, {F::RW, 1}, {F::CF, 1}};
// Adds up to 20. MakeNationalOnlySquad fills it exactly, while PickNationalSquad treats each count
// as an upper limit.
const std::vector<std::pair<FieldPos, int>> kNationalSquad = {{F::GK, 3}, {F::CB, 4}, {F::LB, 1}, {F::RB, 1},
                                                              {F::DM, 2}, {F::CM, 2}, {F::LM, 1}, {F::RM, 1},
                                                              {F::AM, 1}, {F::LW, 1}, {F::RW, 1}, {F::CF, 2}};

// The clubs of other countries that fill the continental club leagues.
const std::vector<std::pair<const char*, const char*>> kContinentalClubs = {
    {"SC", "EUSL"}, {"BE", "EUSL"}, {"SE", "EUSL"}, {"CH", "EUSL"}, {"GR", "EUSL"},
    {"DK", "EUML"}, {"SA", "ASSL"}, {"QA", "ASSL"}, {"AU", "ASSL"}, {"AE", "ASSL"},
};

// Indexed by league level, which starts at 1, so slot 0 is only a filler.
const char* kLevelNames[] = {"", "First Division", "Second Division", "Third Division"};

Ref<OrgData> NewOrg(const std::string& code, OrgType type, TeamType teamType, Region region, const std::string& country,
                    const std::string& name, int teamCount, int roundCount, int rating, int level = 1) {
  int id = OrgIdTable::IdOf(code);
  // An id of 0 is how the plan answers for a code it does not hold, so a new organisation needs
  // its entry there before it can be planned here.
  if (id == 0) throw std::runtime_error("the organisation id plan has no id for code " + code);
  auto o = std::make_shared<OrgData>();
  o->id = id;
  o->code = code;
  o->type = type;
  o->teamType = teamType;
  o->region = region;
  o->country = country;
  o->name1 = o->name2 = name;
  o->teamCount = teamCount;
  o->roundCount = roundCount;
  o->level = level;
  o->rating = rating;
  return o;
}

// The arithmetic upper-cases one ASCII letter ('e' - 'a' + 'A' is 'E'), so the region name must be
// non-empty and start with a lower-case ASCII letter.
std::string RegionTitle(Region r) {
  std::string name = Countries::RegionName(r);
  name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
}
}  // namespace

WorldBuilder::WorldBuilder(std::uint64_t seed) : _seed(seed) {}

// Seed and purpose are the only inputs, so each step draws from its own stream and extra draws in
// one step leave the others alone. The purpose texts are therefore part of the result: keep them
// distinct and stable.
WorldRandom WorldBuilder::Random(const std::string& purpose) const { return WorldRandom::For(_seed, purpose); }

List<Ref<OrgData>> WorldBuilder::PlanOrgs() {
  List<Ref<OrgData>> orgs;
  for (const Country& c : Countries::ClubCountries()) {
    for (int level = 1; level <= 3; ++level) {
      // Outside the big league a country gets 12 + 10 + 10 = 32 clubs, exactly the field of its
      // national cup. Making any of these leagues smaller would leave the cup short.
      int count = level > 1 ? 10 : c.code == kBigLeagueCountry ? 20 : 12;
      // Each level down costs 15 rating points, with a floor of 20: a country rated 80 gives 80,
      // 65 and 50, one rated 40 gives 40, 25 and 20.
      orgs.push_back(NewOrg(c.code + "L" + std::to_string(level), OrgType::League, TeamType::Club, c.region, c.code,
                            c.name + " " + kLevelNames[level], count, 2, std::max(c.rating - 15 * (level - 1), 20),
                            level));
    }
  }
  for (const Country& c : Countries::ClubCountries())
    orgs.push_back(NewOrg(c.code + "NC", OrgType::Tournament, TeamType::Club, c.region, c.code, c.name + " Cup", 32, 2,
                          c.rating - 5));
  orgs.push_back(
      NewOrg("EUSL", OrgType::Tournament, TeamType::Club, Region::Europe, "NN", "Europe Stars League", 32, 2, 98));
  orgs.push_back(
      NewOrg("EUML", OrgType::Tournament, TeamType::Club, Region::Europe, "NN", "Europe Major League", 24, 2, 90));
  orgs.push_back(
      NewOrg("AMSL", OrgType::Tournament, TeamType::Club, Region::America, "NN", "America Stars League", 16, 2, 92));
  orgs.push_back(
      NewOrg("ASSL", OrgType::Tournament, TeamType::Club, Region::Asia, "NN", "Asia Stars League", 16, 2, 80));
  const Region regions[] = {Region::Europe, Region::America, Region::Asia, Region::Africa};
  const int ratings[] = {92, 88, 78, 78};
  for (int i = 0; i < 4; ++i)
    orgs.push_back(NewOrg(Countries::RegionCode(regions[i]) + "NL", OrgType::League, TeamType::National, regions[i],
                          "NN", RegionTitle(regions[i]) + " Nations Series", 8, 2, ratings[i]));
  const int championshipSizes[] = {24, 16, 16, 16};
  for (int i = 0; i < 4; ++i)
    orgs.push_back(NewOrg(Countries::RegionCode(regions[i]) + "CP", OrgType::Tournament, TeamType::National, regions[i],
                          "NN", RegionTitle(regions[i]) + " Championship", championshipSizes[i], 1, ratings[i] + 3));
  orgs.push_back(
      NewOrg("WOCP", OrgType::Tournament, TeamType::National, Region::World, "NN", "World Championship", 32, 1, 99));
  // The shipped order follows the ids of the plan, not the order of the blocks above.
  std::sort(orgs.begin(), orgs.end(), [](const Ref<OrgData>& a, const Ref<OrgData>& b) { return a->id < b->id; });
  return orgs;
}

// Searches the stored world, so it works only once Build has put the plan into _world.orgs. It
// throws on an unknown code, which lets callers read the id or team count without a null test.
const OrgData& WorldBuilder::Org(const std::string& code) const {
  for (const auto& o : _world.orgs)
    if (o->code == code) return *o;
  throw std::runtime_error("no organisation with code " + code);
}

// The order matters. Places need club strengths, distinct names need the places, and hidden clubs
// copy a name that must be final by then. National squads pick from finished club squads, and
// captains need to know who plays for a nation. The world is moved out while the id counter and
// the used strengths stay behind, so one builder makes one world.
World WorldBuilder::Build() {
  _world.orgs = PlanOrgs();
  MakeClubs();
  MakeContinentalClubs();
  AssignContinentalPlaces();
  DistinctContinentalNames();
  MakeHiddenClubs();
  MakeNationalTeams();
  MakeClubSquads();
  MakeNationalSquads();
  AssignCaptains();
  OrderPlayers();
  return std::move(_world);
}

// Registers the team in the world at once with the next id, counting from 1. Ids thus follow the
// order of creation, and since squad streams are named by team id, a team inserted early changes
// the squads of later ones. A null country leaves country and region at their defaults.
Ref<TeamData> WorldBuilder::NewTeam(TeamType type, const Country* country) {
  auto t = std::make_shared<TeamData>();
  t->id = _nextTeamId++;
  t->type = type;
  if (country) {
    t->country = country->code;
    t->region = country->region;
  }
  _world.teams.push_back(t);
  return t;
}

// Draws a value in lo to hi, both included, that is not in the used set, and records it. Clubs
// share one set across all countries and levels, national teams have another.
int WorldBuilder::DrawStrength(std::set<int>& used, int lo, int hi, WorldRandom& random) {
  int s = random.Range(lo, hi + 1);
  for (int tries = 0; tries <= hi - lo; ++tries) {
    if (!used.count(s)) {
      used.insert(s);
      return s;
    }
    // A taken value moves to the next one and wraps at the top. With 500 to 502 and a first draw
    // of 502, the tries are 502, 500 and 501, so the whole range is tested once before the throw.
    s = s >= hi ? lo : s + 1;
  }
  throw std::runtime_error("no free team strength between " + std::to_string(lo) + " and " + std::to_string(hi));
}

void WorldBuilder::MakeClubs() {
  // The league's planned team count decides how many clubs are made, so both stay equal.
  for (const Country& c : Countries::ClubCountries())
    for (int level = 1; level <= 3; ++level) MakeClubsOf(c, level, Org(c.code + "L" + std::to_string(level)).teamCount);
}

void WorldBuilder::MakeClubsOf(const Country& country, int level, int count) {
  const OrgData& league = Org(country.code + "L" + std::to_string(level));
  const NamePool* pool = NamePools::Find(country.pool);
  WorldRandom random = Random("clubs " + league.code);
  float r = country.rating / 100.0f;
  // Strength ranges by level, with slot 0 unused. A country rated 80 gets 620 to 880, 340 to 524
  // and 190 to 376. Over ratings 0 to 100 the extremes are 500 to 950, 300 to 550 and 150 to 400,
  // the bands CheckStrengthBands accepts.
  int lo[] = {0, static_cast<int>(500 + 150 * r), static_cast<int>(300 + 50 * r), static_cast<int>(150 + 50 * r)};
  int hi[] = {0, static_cast<int>(600 + 350 * r), static_cast<int>(420 + 130 * r), static_cast<int>(280 + 120 * r)};
  for (int i = 0; i < count; ++i) {
    Ref<TeamData> t = NewTeam(TeamType::Club, &country);
    ShownNames& shown = _shownByCountry[country.code];
    // The name must be free in the whole country, not just in this league, because the national
    // cup brings the clubs of all three levels together.
    t->name1 = t->name2 = _names.ClubName(*pool, random, [&](const std::string& name) { return shown.Free(name); });
    shown.Add(t->name2);
    t->org1_id = league.id;
    t->strength = DrawStrength(_clubStrengths, lo[level], hi[level], random);
    KitMaker::DressClub(*t, random);
    _clubs.push_back({t, level == 1 ? 24 : 16});
  }
}

void WorldBuilder::MakeContinentalClubs() {
  for (const auto& [code, league] : kContinentalClubs) {
    const Country& country = *Countries::Find(code);
    WorldRandom random = Random(std::string("continental club ") + code);
    Ref<TeamData> t = NewTeam(TeamType::Club, &country);
    t->name1 = t->name2 = _names.ClubName(*NamePools::Find(country.pool), random);
    // These clubs have no domestic league, so the continental league takes the first slot. Clubs
    // that qualify through AssignContinentalPlaces hold it in org2_id instead, and readers must
    // look at both.
    t->org1_id = Org(league).id;
    t->strength = DrawStrength(_clubStrengths, 500, 500 + 4 * country.rating, random);
    KitMaker::DressClub(*t, random);
    _clubs.push_back({t, 16});
  }
}

// Both the code and the display name must be unused: two different names can still shorten to the
// same code.
bool WorldBuilder::ShownNames::Free(const std::string& club) const {
  return !codes.count(NameMaker::TeamCode(club)) && !names.count(NameMaker::DisplayName(club));
}

void WorldBuilder::ShownNames::Add(const std::string& club) {
  codes.insert(NameMaker::TeamCode(club));
  names.insert(NameMaker::DisplayName(club));
}

// Must be given the name exactly as it was added, since code and display name are derived from it
// again.
void WorldBuilder::ShownNames::Remove(const std::string& club) {
  codes.erase(NameMaker::TeamCode(club));
  names.erase(NameMaker::DisplayName(club));
}

// A continental league's clubs come from several countries: a club whose code or display
// name another member already shows takes a new name, free in the league and in its country.
void WorldBuilder::DistinctContinentalNames() {
  for (const auto& o : _world.orgs) {
    // Leaves the club tournaments that belong to no club country, which are the continental ones;
    // national cups are already distinct by country.
    if (o->type != OrgType::Tournament || o->teamType != TeamType::Club || Countries::IsClubCountry(o->country))
      continue;
    ShownNames league;
    for (const ClubPlan& club : _clubs) {
      TeamData& t = *club.team;
      if (t.org1_id != o->id && t.org2_id != o->id) continue;
      // Clubs are visited in order of creation, so the first holder keeps its name and the later
      // one is renamed.
      if (!league.Free(t.name2)) {
        ShownNames& home = _shownByCountry[t.country];
        // The old name is released before the draw so that the country's set matches its clubs
        // again. A club made by MakeContinentalClubs was never entered there; its set starts empty
        // and the removal does nothing.
        home.Remove(t.name2);
        WorldRandom random = Random("renamed club " + std::to_string(t.id));
        t.name1 = t.name2 =
            _names.ClubName(*NamePools::Find(Countries::Find(t.country)->pool), random,
                            [&](const std::string& name) { return league.Free(name) && home.Free(name); });
        home.Add(t.name2);
      }
      league.Add(t.name2);
    }
  }
}

// Two clubs that borrow the squads of the strongest English and Spanish clubs; they belong to
// no competition and no club country, so no list or draw offers them.
void WorldBuilder::MakeHiddenClubs() {
  for (const char* code : {"EN", "ES"}) {
    Ref<TeamData> best;
    for (const ClubPlan& c : _clubs)
      if (c.team->country == code && (!best || c.team->strength > best->strength)) best = c.team;
    WorldRandom random = Random(std::string("hidden club ") + code);
    Ref<TeamData> t = NewTeam(TeamType::Club, nullptr);
    t->country = "NN";
    // The club has no entry in _clubs, so MakeClubSquads gives it no players; this id points to
    // the club whose squad it uses.
    t->ref_id = best->id;
    t->name1 = t->name2 = best->name2 + " XI";
    t->strength = DrawStrength(_clubStrengths, best->strength - 40, best->strength + 40, random);
    KitMaker::DressClub(*t, random);
  }
}

void WorldBuilder::MakeNationalTeams() {
  for (const Country& c : Countries::All()) {
    WorldRandom random = Random("national team " + c.code);
    Ref<TeamData> t = NewTeam(TeamType::National, &c);
    t->name1 = t->name2 = c.name;
    t->org1_id = Org(Countries::RegionCode(c.region) + "NL").id;
    // A rating of 80 gives 720 to 740 and one of 95 gives 930 to 950. Ratings of 50 or less all
    // share 300 to 320, which holds 21 teams before DrawStrength throws.
    int s = 300 + (c.rating - 50) * 14;
    t->strength = DrawStrength(_nationalStrengths, std::clamp(s, 300, 930), std::clamp(s + 20, 320, 950), random);
    KitMaker::DressNational(*t, c, random);
  }
}

void WorldBuilder::AssignContinentalPlaces() {
  for (const Country& c : Countries::ClubCountries()) {
    const OrgData& league = Org(c.code + "L1");
    std::vector<Ref<TeamData>> top;
    for (const ClubPlan& club : _clubs)
      if (club.team->org1_id == league.id) top.push_back(club.team);
    std::sort(top.begin(), top.end(), [](const auto& a, const auto& b) { return a->strength > b->strength; });
    std::string region = Countries::RegionCode(c.region);
    int stars = QualifyingPlaces::Stars(league), major = QualifyingPlaces::Major(league);
    // The strongest clubs take the SL places and the next ones the ML places: with 4 and 2, ranks
    // 0 to 3 go to SL and 4 and 5 to ML. PlanOrgs has an ML only for Europe and no SL for Africa,
    // so a place granted there would make Org throw.
    for (int i = 0; i < stars + major && i < static_cast<int>(top.size()); ++i)
      top[static_cast<std::size_t>(i)]->org2_id = Org(region + (i < stars ? "SL" : "ML")).id;
  }
}

const Country& WorldBuilder::PickNationality(const Country& home, int foreignPercent, WorldRandom& random) {
  if (!random.Chance(foreignPercent)) return home;
  const auto& all = Countries::All();
  std::vector<int> weights;
  // Home has weight 0, so a foreign draw never returns it. A country rated 80 is three times as
  // likely as one rated 60.
  for (const Country& c : all) weights.push_back(c.code == home.code ? 0 : c.rating > 75 ? 3 : 1);
  return all[static_cast<std::size_t>(random.Weighted(weights))];
}

void WorldBuilder::MakeClubSquads() {
  for (const ClubPlan& club : _clubs) MakeSquad(club);
}

void WorldBuilder::MakeSquad(const ClubPlan& club) {
  const TeamData& team = *club.team;
  const Country& home = *Countries::Find(team.country);
  WorldRandom random = Random("squad " + std::to_string(team.id));
  // Squads of 24 draw foreign players with 12 percent chance, squads of 16 with 5.
  int foreign = club.squadSize > 16 ? 12 : 5;
  List<Ref<PlayerData>>& squad = _squads[team.id];
  for (const auto& [pos, count] : club.squadSize > 16 ? kTopSquad : kSquad) {
    for (int i = 0; i < count; ++i) {
      Ref<PlayerData> p = _players.Make(pos, PickNationality(home, foreign, random), team.strength, random);
      p->ct_id = p->teamId = team.id;
      squad.push_back(p);
    }
  }
  SquadRules::DistinctPrices(squad);
  SquadRules::AssignNumbers(squad, false, random);
}

void WorldBuilder::MakeNationalSquads() {
  for (const auto& t : _world.teams) {
    if (t->type != TeamType::National) continue;
    const Country& c = *Countries::Find(t->country);
    // Club countries choose among existing club players. Any other country gets players made for
    // the nation alone, even if some club player already has its nationality.
    if (Countries::IsClubCountry(c.code))
      PickNationalSquad(t, c);
    else
      MakeNationalOnlySquad(t, c);
    WorldRandom random = Random("national numbers " + c.code);
    SquadRules::AssignNumbers(_nationals[t->id], true, random);
  }
}

// A club country's national team: its best players of each position from its own clubs.
void WorldBuilder::PickNationalSquad(const Ref<TeamData>& team, const Country& country) {
  List<Ref<PlayerData>>& squad = _nationals[team->id];
  for (const auto& [pos, count] : kNationalSquad) {
    List<Ref<PlayerData>> candidates;
    // Every club squad in the world is searched, so a player counts by his own country, wherever
    // his club is.
    for (const auto& [clubId, players] : _squads)
      for (const auto& p : players)
        if (p->country == country.code && p->fieldPos == pos && p->nt_id == 0) candidates.push_back(p);
    // Rating decides, then price; players equal in both keep the order of club ids, so the same
    // seed picks the same squad.
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
      return a->ovr != b->ovr ? a->ovr > b->ovr : a->price > b->price;
    });
    // With too few candidates the position stays short and nothing is made up; the squad rules of
    // WorldChecks report a squad that ends up too small.
    for (int i = 0; i < count && i < static_cast<int>(candidates.size()); ++i) {
      candidates[static_cast<std::size_t>(i)]->nt_id = team->id;
      squad.push_back(candidates[static_cast<std::size_t>(i)]);
    }
  }
  // The picked players are the same objects as in their clubs, so a price belongs to two squads at
  // once; that is why the club squads are passed along.
  SquadRules::DistinctPrices(squad, _squads);
}

void WorldBuilder::MakeNationalOnlySquad(const Ref<TeamData>& team, const Country& country) {
  WorldRandom random = Random("national squad " + country.code);
  List<Ref<PlayerData>>& squad = _nationals[team->id];
  for (const auto& [pos, count] : kNationalSquad) {
    for (int i = 0; i < count; ++i) {
      Ref<PlayerData> p = _players.Make(pos, country, team->strength, random);
      p->nt_id = p->teamId = team->id;
      squad.push_back(p);
    }
  }
  SquadRules::DistinctPrices(squad);
}

// One captain a team: a national team's captain leads his club too; every other club's
// captain plays in no national team, so no national squad gets a second one.
void WorldBuilder::AssignCaptains() {
  // Picks the outfield player with the highest rating, then the highest price, and gives null when
  // nobody qualifies. With onlyClubOnly set, players of a national team are passed over.
  auto best = [](const List<Ref<PlayerData>>& players, bool onlyClubOnly) -> Ref<PlayerData> {
    Ref<PlayerData> pick;
    for (const auto& p : players) {
      if (p->fieldPos == FieldPos::GK || (onlyClubOnly && p->nt_id != 0)) continue;
      if (!pick || p->ovr > pick->ovr || (p->ovr == pick->ovr && p->price > pick->price)) pick = p;
    }
    return pick;
  };
  std::set<int> clubsWithCaptain;
  for (const auto& [teamId, squad] : _nationals) {
    List<Ref<PlayerData>> eligible;
    // A club that already has its captain through another nation offers no second one. If two
    // nations both favour a player of club 7, the nation with the lower id gets its man and the
    // other takes its best from elsewhere.
    for (const auto& p : squad)
      if (p->ct_id == 0 || !clubsWithCaptain.count(p->ct_id)) eligible.push_back(p);
    if (Ref<PlayerData> c = best(eligible, false)) {
      c->captain = true;
      if (c->ct_id) clubsWithCaptain.insert(c->ct_id);
    }
  }
  // Clubs still without a captain choose among players without a nation; if there are none, the
  // club stays without.
  for (const auto& [clubId, squad] : _squads)
    if (!clubsWithCaptain.count(clubId))
      if (Ref<PlayerData> c = best(squad, true)) c->captain = true;
}

void WorldBuilder::OrderPlayers() {
  for (const auto& [clubId, squad] : _squads) _world.players.insert(_world.players.end(), squad.begin(), squad.end());
  // National players with a club are already in the list through their club, so only those without
  // one are added.
  for (const auto& [teamId, squad] : _nationals)
    for (const auto& p : squad)
      if (p->ct_id == 0) _world.players.push_back(p);
  int id = 1;
  for (const auto& p : _world.players) {
    p->id = id++;
    // The club number wins for a player who has both; num2 serves only players without a club.
    p->squadNum = p->ct_id ? p->num1 : p->num2;
  }
}
