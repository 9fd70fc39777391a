/*
 * Tests a finished world against named rules and reports each breach as a record and a detail; an
 * empty report means the rule holds. Every rule is a function with the same signature, listed in
 * one table that Run walks through, and Run writes the rule's name into what the function found.
 * Rules share no results: those that need lookups build their own Index over the world. Only the
 * formation rule touches state outside the world, as it swaps the global player list for its
 * duration.
 */
#include "WorldChecks.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "Countries.h"
#include "FormationFill.h"
#include "KitColor.h"
#include "KitMaker.h"
#include "KitMasks.h"
#include "Looks.h"
#include "NameMaker.h"
#include "OrgIdTable.h"
#include "QualifyingPlaces.h"
#include "RealNames.h"
#include "TacticsBoard.h"
#include "data/players/PlayerPos.h"

namespace {
using Report = WorldChecks::Report;
using Context = WorldChecks::Context;
using Players = List<Ref<PlayerData>>;

constexpr int kFriendlyOrgId = 100;
// The smaller club squads of WorldBuilder have exactly this size, so they have no player to spare.
constexpr int kMinSquad = 16;
constexpr int kMinKeepers = 2;
// Team ids that must exist in pairs of one type. Ids follow the order in which teams are made, so
// adding or reordering teams can move other teams onto them.
const std::vector<std::pair<int, int>> kDeveloperKeyPairs = {{75, 165}, {433, 434}};
// The quotas add up to 15 + 7 + 5 + 5 = 32, which must be the team count of the world tournament.
const std::vector<std::pair<Region, int>> kWorldQuotas = {
    {Region::Europe, 15}, {Region::America, 7}, {Region::Asia, 5}, {Region::Africa, 5}};
// A national play-off takes the user and three teams of the region's weaker half; a
// championship or the world excludes up to four teams (the league's lower half or the
// play-off's losers).
constexpr int kPlayoffRivals = 3;
// A tournament therefore needs four teams more than its places: 28 in the region for a field of
// 24.
constexpr int kLeagueExclusions = 4;

std::string Quote(const std::string& s) { return "\"" + s + "\""; }
std::string Describe(const OrgData& o) {
  return "org " + std::to_string(o.id) + " " + Quote(o.name2) + " (" + o.code + ")";
}
std::string Describe(const TeamData& t) { return "team " + std::to_string(t.id) + " " + Quote(t.name2); }
std::string Describe(const PlayerData& p) { return "player " + std::to_string(p.id) + " " + Quote(p.name1); }

// The rule name stays empty here; Run fills it in, so a check never has to know the name it is
// listed under.
void Add(Report& report, const std::string& record, const std::string& detail) {
  report.push_back({"", record, detail});
}

// Lookups over a world, made once per rule.
struct Index {
  // Keeps a reference and raw pointers into the world, which must outlive the index and stay
  // unchanged. With duplicate ids or codes emplace keeps the first record; the duplicates
  // themselves are reported by the rules that test uniqueness.
  explicit Index(const World& world) : world(world) {
    for (const auto& o : world.orgs) {
      orgsByCode.emplace(o->code, o.get());
      orgsById.emplace(o->id, o.get());
    }
    for (const auto& t : world.teams) teams.emplace(t->id, t.get());
    for (const auto& p : world.players) {
      // An id of 0 means no team. A player with both a club and a nation is entered under both.
      if (p->ct_id) clubPlayers[p->ct_id].push_back(p);
      if (p->nt_id) nationPlayers[p->nt_id].push_back(p);
    }
  }
  // A team's players as careers take them (those of the team it borrows from).
  const Players& PlayersOf(const TeamData& t) const {
    static const Players none;
    int wanted = t.ref_id > 0 ? t.ref_id : t.id;
    const auto& byTeam = t.type == TeamType::Club ? clubPlayers : nationPlayers;
    auto it = byTeam.find(wanted);
    return t.type == TeamType::None || it == byTeam.end() ? none : it->second;
  }
  const OrgData* Org(const std::string& code) const {
    auto it = orgsByCode.find(code);
    return it == orgsByCode.end() ? nullptr : it->second;
  }
  const TeamData* Team(int id) const {
    auto it = teams.find(id);
    return it == teams.end() ? nullptr : it->second;
  }
  // Looks at both slots because a club's continental league may be its first or its second
  // organisation.
  std::vector<const TeamData*> Members(const OrgData& o) const {
    std::vector<const TeamData*> out;
    for (const auto& t : world.teams)
      if (t->org1_id == o.id || t->org2_id == o.id) out.push_back(t.get());
    return out;
  }
  // Region::World stands for all regions here. Teams that borrow players are left out.
  std::vector<const TeamData*> Nationals(Region region) const {
    std::vector<const TeamData*> out;
    for (const auto& t : world.teams)
      if (t->type == TeamType::National && t->ref_id <= 0 && (region == Region::World || t->region == region))
        out.push_back(t.get());
    return out;
  }
  std::vector<const TeamData*> ClubsOf(const std::string& country) const {
    std::vector<const TeamData*> out;
    for (const auto& t : world.teams)
      if (t->type == TeamType::Club && t->ref_id <= 0 && t->country == country) out.push_back(t.get());
    return out;
  }
  // The teams a competition's careers may draw from, as careers pick them.
  std::vector<const TeamData*> Pool(const OrgData& o) const {
    // A national cup has no members by id: it draws on all clubs of its country. National-team
    // tournaments likewise draw on their region, and only the other competitions go by membership.
    if (o.type == OrgType::Tournament && o.teamType == TeamType::Club && Countries::IsClubCountry(o.country))
      return ClubsOf(o.country);
    if (o.type == OrgType::Tournament && o.teamType == TeamType::National) return Nationals(o.region);
    return Members(o);
  }
  const World& world;
  std::map<std::string, const OrgData*> orgsByCode;
  std::map<int, const OrgData*> orgsById;
  std::map<int, const TeamData*> teams;
  std::map<int, Players> clubPlayers, nationPlayers;
};

// Continental club competitions carry a country that is no club country, which is all that sets
// them apart from national cups.
bool IsContinental(const OrgData& o) {
  return o.type == OrgType::Tournament && o.teamType == TeamType::Club && !Countries::IsClubCountry(o.country);
}

// The world tournament is not listed, as CheckCodes looks for it by region and type instead of by
// code.
std::vector<std::string> RequiredCodes() {
  std::vector<std::string> codes;
  for (const Country& c : Countries::ClubCountries())
    for (const char* suffix : {"L1", "L2", "L3", "NC"}) codes.push_back(c.code + suffix);
  for (const char* code :
       {"EUSL", "EUML", "AMSL", "ASSL", "EUNL", "AMNL", "ASNL", "AFNL", "EUCP", "AMCP", "ASCP", "AFCP"})
    codes.push_back(code);
  return codes;
}

// --- Organisations -------------------------------------------------------------------------

void CheckCodes(const World& world, const Context&, Report& report) {
  Index index(world);
  for (const std::string& code : RequiredCodes())
    if (!index.Org(code)) Add(report, "code " + code, "no organisation has this code, which careers look up");
  std::map<std::string, int> seen;
  // Comparing with 2 reports a repeated code once, at its second holder, even if a third follows.
  for (const auto& o : world.orgs)
    if (++seen[o->code] == 2) Add(report, Describe(*o), "its code is not unique");
  int worlds = 0;
  // Each comparison adds 0 or 1, so this counts the matching organisations.
  for (const auto& o : world.orgs)
    worlds += o->region == Region::World && o->type == OrgType::Tournament && o->teamType == TeamType::National;
  if (worlds != 1)
    Add(report, "region World", "there must be exactly one national-team tournament, found " + std::to_string(worlds));
}

void CheckOrgIds(const World& world, const Context&, Report& report) {
  std::set<int> planned;
  // The plan is tested by itself first, including entries that no organisation of this world uses.
  for (const auto& e : OrgIdTable::Entries())
    if (!planned.insert(e.id).second || e.id == kFriendlyOrgId)
      Add(report, "id plan entry " + std::string(e.code), "id " + std::to_string(e.id) + " is given twice or reserved");
  std::set<int> ids;
  for (const auto& o : world.orgs) {
    // Comparing with the plan catches an organisation whose id was set by hand, and one whose code
    // the plan does not hold.
    int plan = OrgIdTable::IdOf(o->code);
    if (plan != o->id) Add(report, Describe(*o), "the id plan gives its code the id " + std::to_string(plan));
    if (!ids.insert(o->id).second) Add(report, Describe(*o), "its id is not unique");
  }
}

void CheckFriendlyId(const World& world, const Context&, Report& report) {
  for (const auto& o : world.orgs)
    if (o->id == kFriendlyOrgId) Add(report, Describe(*o), "id 100 belongs to the friendly match");
}

void CheckStableIds(const World& world, const Context& context, Report& report) {
  for (const auto& o : world.orgs) {
    // A code that the earlier build did not have is new and passes, so with an empty map the rule
    // finds nothing.
    auto it = context.previousOrgIds.find(o->code);
    if (it != context.previousOrgIds.end() && it->second != o->id)
      Add(report, Describe(*o),
          "had id " + std::to_string(it->second) + " in the build before; saved careers refer to it");
  }
}

void CheckLeagueLevels(const World& world, const Context&, Report& report) {
  Index index(world);
  for (const auto& o : world.orgs) {
    if (o->type != OrgType::League || o->teamType != TeamType::Club) continue;
    // For country EN and level 2 the code must be ENL2.
    if (o->code != o->country + "L" + std::to_string(o->level) || o->level < 1 || o->level > 3)
      Add(report, Describe(*o), "a club league's code is its country and L and its level 1, 2 or 3");
    const Country* c = Countries::Find(o->country);
    if (!c || c->region != o->region) Add(report, Describe(*o), "its region is not that of its country");
  }
  // Only countries with at least one club league are collected; each of them must then have all
  // three levels, so a single leftover league gives two reports.
  std::set<std::string> countries;
  for (const auto& o : world.orgs)
    if (o->type == OrgType::League && o->teamType == TeamType::Club) countries.insert(o->country);
  for (const std::string& c : countries)
    for (int level = 1; level <= 3; ++level) {
      int n = 0;
      for (const auto& o : world.orgs)
        n += o->type == OrgType::League && o->teamType == TeamType::Club && o->country == c && o->level == level;
      if (n != 1)
        Add(report, "country " + c,
            std::to_string(n) + " club leagues at level " + std::to_string(level) +
                "; promotion and relegation need exactly one");
    }
}

void CheckLeagueSizes(const World& world, const Context&, Report& report) {
  for (const auto& o : world.orgs) {
    if (o->type != OrgType::League) continue;
    int members = 0;
    // Only the first slot counts, because the second holds a continental place and not a league.
    for (const auto& t : world.teams) members += t->org1_id == o->id;
    bool national = o->teamType == TeamType::National;
    if (o->teamCount < 4 || o->teamCount % 2)
      Add(report, Describe(*o), "a league needs an even team count of 4 or more");
    // Club leagues must match exactly. A national-team league may have more members than places,
    // since every nation of the region names it as its league.
    if (national ? members < o->teamCount : members != o->teamCount)
      Add(report, Describe(*o),
          std::to_string(members) + " teams have it as their league, its team count is " +
              std::to_string(o->teamCount));
  }
}

void CheckCups(const World& world, const Context&, Report& report) {
  Index index(world);
  for (const auto& o : world.orgs) {
    // Cups are found by the code's ending, and the type is tested afterwards, so a cup with a
    // wrong type is reported and not skipped.
    if (o->code.size() != 4 || o->code.substr(2) != "NC") continue;
    if (o->type != OrgType::Tournament || o->teamType != TeamType::Club || o->country != o->code.substr(0, 2))
      Add(report, Describe(*o), "a national cup is a club tournament of its country");
    if (o->teamCount != 32 || o->roundCount != 2)
      Add(report, Describe(*o), "a national cup has 32 clubs and two legs (it starts at the round of 32)");
    // Clubs that borrow a squad are not counted, as ClubsOf leaves them out.
    std::size_t clubs = index.ClubsOf(o->country).size();
    if (clubs < 32) Add(report, Describe(*o), "its country has only " + std::to_string(clubs) + " clubs");
  }
}

void CheckGroupCounts(const World& world, const Context&, Report& report) {
  for (const auto& o : world.orgs) {
    // National cups are not grouped; they start as a knock-out and have their own rule above.
    bool grouped = o->type == OrgType::Tournament && (o->teamType == TeamType::National || IsContinental(*o));
    if (grouped && o->teamCount != 16 && o->teamCount != 24 && o->teamCount != 32)
      Add(report, Describe(*o),
          "a group stage has 16, 24 or 32 teams (4, 6 or 8 groups), not " + std::to_string(o->teamCount));
  }
}

void CheckContinentalPlaces(const World& world, const Context&, Report& report) {
  Index index(world);
  for (const auto& o : world.orgs) {
    if (!IsContinental(*o)) continue;
    auto members = index.Members(*o);
    // The total also covers clubs from countries that are no club countries, which the loop over
    // club countries below does not see.
    if (static_cast<int>(members.size()) != o->teamCount)
      Add(report, Describe(*o),
          std::to_string(members.size()) + " member clubs for a team count of " + std::to_string(o->teamCount));
    // A code ending in SL uses the Stars places, any other continental competition the Major
    // places.
    bool stars = o->code.size() == 4 && o->code.substr(2) == "SL";
    for (const Country& c : Countries::ClubCountries()) {
      int n = 0;
      for (const TeamData* t : members) n += t->country == c.code;
      const OrgData* league = index.Org(c.code + "L1");
      // A country of another region, or one without a first league, has no places, so even one
      // member club from it is reported.
      int places = c.region != o->region || !league ? 0
                   : stars                          ? QualifyingPlaces::Stars(*league)
                                                    : QualifyingPlaces::Major(*league);
      if (n != places)
        Add(report, Describe(*o),
            std::to_string(n) + " member clubs from " + c.code + ", which has " + std::to_string(places) +
                " qualifying places; a qualified user would change the group count");
    }
  }
}

void CheckNationalPaths(const World& world, const Context&, Report& report) {
  Index index(world);
  for (const auto& league : world.orgs) {
    if (league->type != OrgType::League || league->teamType != TeamType::National) continue;
    int n = static_cast<int>(index.Nationals(league->region).size());
    // Under the default rounding mode nearbyint takes halves to the even number. With 8 nations
    // 3.5 becomes 4, with 7 the result is 3, but with 6 the half of 2.5 becomes 2, which is too
    // few rivals.
    int keep = static_cast<int>(std::nearbyint((n - 1) * 0.5));
    if (keep < kPlayoffRivals)
      Add(report, Describe(*league),
          "the region's weaker half (" + std::to_string(keep) + ") cannot give three play-off rivals");
    const OrgData* cup = index.Org(Countries::RegionCode(league->region) + "CP");
    // A region without a championship is passed over here; CheckCodes reports the missing code.
    if (cup && n - kLeagueExclusions < cup->teamCount)
      Add(report, Describe(*cup),
          std::to_string(n) + " national teams cannot fill it after " + std::to_string(kLeagueExclusions) +
              " are left out");
  }
}

void CheckWorldQuotas(const World& world, const Context&, Report& report) {
  Index index(world);
  for (const auto& o : world.orgs) {
    if (o->region != Region::World || o->type != OrgType::Tournament || o->teamType != TeamType::National) continue;
    int total = 0;
    for (const auto& [region, quota] : kWorldQuotas) {
      total += quota;
      int n = static_cast<int>(index.Nationals(region).size());
      // Europe, with a quota of 15, needs at least 19 national teams.
      if (n - kLeagueExclusions < quota)
        Add(report, Describe(*o),
            Countries::RegionName(region) + " has " + std::to_string(n) + " national teams for a quota of " +
                std::to_string(quota));
    }
    if (o->teamCount != total) Add(report, Describe(*o), "its team count must be the quotas' sum, 32");
  }
}

// --- Teams ---------------------------------------------------------------------------------

void CheckSquadSizes(const World& world, const Context&, Report& report) {
  Index index(world);
  for (const auto& t : world.teams) {
    // A borrowing team is measured by the squad of its lender, so it passes or fails together with
    // it.
    auto n = index.PlayersOf(*t).size();
    if (static_cast<int>(n) < kMinSquad)
      Add(report, Describe(*t), "has " + std::to_string(n) + " players, at least 16 needed");
  }
}

void CheckGoalkeepers(const World& world, const Context&, Report& report) {
  Index index(world);
  for (const auto& t : world.teams) {
    int n = 0;
    for (const auto& p : index.PlayersOf(*t)) n += p->fieldPos == FieldPos::GK;
    if (n < kMinKeepers) Add(report, Describe(*t), "has " + std::to_string(n) + " goalkeepers, at least 2 needed");
  }
}

// The game cuts squads from its shipped player list; the world's players stand in for it.
class ShippedList {
 public:
  // Holds the global list aside for the lifetime of this object. The old list must be moved out
  // before the body assigns the new one, or it would be lost.
  explicit ShippedList(const Players& players) : _saved(std::move(PlayerData::_players)) {
    PlayerData::_players = players;
  }
  // Putting the list back in the destructor restores it on every way out of the scope, an
  // exception included.
  ~ShippedList() { PlayerData::_players = std::move(_saved); }
  // A copy would restore the list a second time from its own saved state, so copying is ruled out.
  ShippedList(const ShippedList&) = delete;
  ShippedList& operator=(const ShippedList&) = delete;

 private:
  Players _saved;
};

void CheckFormations(const World& world, const Context&, Report& report) {
  // Must live until the loop ends, because GetPlayers is called in there and works on the replaced
  // list.
  ShippedList shipped(world.players);
  for (const auto& t : world.teams) {
    // Both sizes must be able to fill the formations. The first gap ends the test of this team, so
    // it gets one message at most.
    for (int size : {16, 28}) {
      std::string gap = FormationFill::UnfilledPoint(PlayerData::GetPlayers(*t, size, 2));
      if (!gap.empty()) {
        Add(report, Describe(*t), "in its squad of " + std::to_string(size) + ", " + gap);
        break;
      }
    }
  }
}

void CheckPrices(const World& world, const Context&, Report& report) {
  Index index(world);
  for (const auto& t : world.teams) {
    // The borrowed players are already tested under their lender.
    if (t->ref_id > 0) continue;
    std::set<int> seen;
    // The insert comes first in the condition, so each price is recorded even when it is itself
    // not positive. National players are tested twice, once against their club and once against
    // their nation.
    for (const auto& p : index.PlayersOf(*t))
      if (!seen.insert(p->price).second || p->price <= 0)
        Add(report, Describe(*p),
            "price " + std::to_string(p->price) + " is not positive or not unique in " + Describe(*t));
  }
}

void CheckShirtNumbers(const World& world, const Context&, Report& report) {
  Index index(world);
  for (const auto& t : world.teams) {
    if (t->ref_id > 0) continue;
    std::set<int> seen;
    for (const auto& p : index.PlayersOf(*t)) {
      // Each player has two numbers, and the kind of team tells which one must be unique: num1 in
      // the club, num2 in the national team.
      int n = t->type == TeamType::Club ? p->num1 : p->num2;
      if (n < 1 || n > 99 || !seen.insert(n).second)
        Add(report, Describe(*p),
            "shirt number " + std::to_string(n) + " is outside 1 to 99 or taken in " + Describe(*t));
    }
  }
}

void CheckCaptains(const World& world, const Context&, Report& report) {
  Index index(world);
  for (const auto& t : world.teams) {
    if (t->ref_id > 0) continue;
    int n = 0;
    for (const auto& p : index.PlayersOf(*t)) n += p->captain;
    // No captain at all is allowed, as AssignCaptains may find nobody eligible. The flag is a
    // single one per player, so a national captain counts in his club as well.
    if (n > 1) Add(report, Describe(*t), std::to_string(n) + " captains");
  }
}

void CheckPositions(const World& world, const Context&, Report& report) {
  for (const auto& p : world.players) {
    int f = static_cast<int>(p->fieldPos);
    // The range is tested first, so GetMainPos is asked only about positions 1 to 12.
    if (f < 1 || f > 12 || p->mainPos != PlayerPos::GetMainPos(p->fieldPos))
      Add(report, Describe(*p),
          "main position " + std::to_string(static_cast<int>(p->mainPos)) + " does not go with field position " +
              std::to_string(f));
  }
}

void CheckLooks(const World& world, const Context&, Report& report) {
  for (const auto& p : world.players) {
    // Head, skin and hair are indexes from 0, so the count itself is already out of range; the
    // limits for height, birth and rating further down are inclusive.
    if (p->head < 0 || p->head >= Looks::kHeadCount || p->skin < 0 || p->skin >= Looks::kSkinCount || p->hair < 0 ||
        p->hair >= Looks::kHairCount)
      Add(report, Describe(*p), "head, skin or hair outside what the player models have");
    if (p->height < 150 || p->height > 210 || p->birth < 1980 || p->birth > 2010 || p->ovr < 1 || p->ovr > 100)
      Add(report, Describe(*p), "height, year of birth or rating out of range");
  }
}

void CheckBoardPoints(const World& world, const Context&, Report& report) {
  for (const auto& p : world.players) {
    bool foot = p->foot == Foot::Left || p->foot == Foot::Right || p->foot == Foot::Both;
    // The board is asked only when the foot is one of the three known values.
    if (!foot || !TacticsBoard::HasPointFor(p->fieldPos, p->foot))
      Add(report, Describe(*p), "the tactics board has no point for his position and foot");
  }
}

void CheckStrengthBands(const World& world, const Context&, Report& report) {
  Index index(world);
  for (const auto& t : world.teams) {
    // The widest band, which remains for a club without an organisation, such as one that borrows
    // its squad.
    int lo = 1, hi = 950;
    if (t->type == TeamType::National) lo = 200;
    // Only the first organisation decides the band; a continental place in the second slot changes
    // nothing.
    const OrgData* league = t->type == TeamType::Club
                                ? (index.orgsById.count(t->org1_id) ? index.orgsById.at(t->org1_id) : nullptr)
                                : nullptr;
    if (league && league->type == OrgType::League) {
      // Indexed by level. These are the ranges that MakeClubsOf can reach for country ratings from
      // 0 to 100, so a change to its formulas has to be matched here.
      const int bands[][2] = {{0, 0}, {500, 950}, {300, 550}, {150, 400}};
      if (league->level >= 1 && league->level <= 3) lo = bands[league->level][0], hi = bands[league->level][1];
    } else if (league) {
      // The club's first organisation is a tournament, which is the case for the clubs of
      // MakeContinentalClubs; their range also starts at 500.
      lo = 500;
    }
    if (t->strength < lo || t->strength > hi)
      Add(report, Describe(*t),
          "strength " + std::to_string(t->strength) + " outside " + std::to_string(lo) + " to " + std::to_string(hi));
  }
}

void CheckStrengthDistinct(const World& world, const Context&, Report& report) {
  Index index(world);
  for (const auto& o : world.orgs) {
    std::map<int, const TeamData*> seen;
    // Going by the pool compares all clubs of a country in its cup, across the three levels, and
    // not only those within one league.
    for (const TeamData* t : index.Pool(*o)) {
      // The first team with a strength stays in the map, so each later one is reported against
      // that same team.
      auto [it, fresh] = seen.emplace(t->strength, t);
      if (!fresh)
        Add(report, Describe(*t),
            "shares strength " + std::to_string(t->strength) + " with " + Describe(*it->second) + " in " +
                Describe(*o));
    }
  }
}

void CheckKitColours(const World& world, const Context&, Report& report) {
  for (const auto& t : world.teams) {
    // Slots 0 to 3 hold the home colours and 4 to 7 the away colours, so 0 and 4 are the two first
    // colours compared below.
    std::vector<std::optional<KitColor>> c;
    for (const std::string* hex :
         {&t->j1_c1, &t->j1_c2, &t->j1_c3, &t->j1_c4, &t->j2_c1, &t->j2_c2, &t->j2_c3, &t->j2_c4})
      c.push_back(KitColor::Parse(*hex));
    if (std::any_of(c.begin(), c.end(), [](const auto& x) { return !x; })) {
      Add(report, Describe(*t), "a kit colour is not six hex digits");
      // The distance needs parsed values, and reading an empty optional is undefined, so the team
      // is left after this report.
      continue;
    }
    float d = KitColor::Distance(*c[0], *c[4]);
    if (d < KitMaker::kMinKitDistance)
      Add(report, Describe(*t), "home and away first colours only " + std::to_string(static_cast<int>(d)) + " apart");
  }
}

void CheckKitMasks(const World& world, const Context&, Report& report) {
  for (const auto& t : world.teams)
    for (const std::string* mask : {&t->j1_name, &t->j2_name})
      if (!KitMasks::Knows(*mask)) Add(report, Describe(*t), "the player models have no club kit mask " + Quote(*mask));
}

void CheckHiddenPools(const World& world, const Context&, Report& report) {
  Index index(world);
  for (const auto& t : world.teams) {
    if (t->ref_id <= 0) continue;
    const TeamData* source = index.Team(t->ref_id);
    // A lender that borrows too would give no players, because PlayersOf follows the reference
    // only once.
    if (!source || source->type != t->type || source->ref_id > 0)
      Add(report, Describe(*t),
          "borrows from team " + std::to_string(t->ref_id) + ", which is no team of its own type with players");
    if (t->org1_id || t->org2_id || Countries::IsClubCountry(t->country))
      Add(report, Describe(*t), "a team that borrows players must stay out of every competition and club country");
    // Players registered under a borrowing team would never be seen, as lookups go to the lender.
    // One such player is enough for the report.
    for (const auto& p : world.players)
      if (p->ct_id == t->id || p->nt_id == t->id) {
        Add(report, Describe(*t), "borrows players yet " + Describe(*p) + " is its own");
        break;
      }
  }
}

void CheckDeveloperKeys(const World& world, const Context&, Report& report) {
  Index index(world);
  for (const auto& [a, b] : kDeveloperKeyPairs) {
    // Team gives null for an unknown id, and both must be found before their types are compared.
    const TeamData* x = index.Team(a);
    const TeamData* y = index.Team(b);
    if (!x || !y || x->type != y->type)
      Add(report, "teams " + std::to_string(a) + " and " + std::to_string(b),
          "the developer keys need them as two teams of one type");
  }
}

void CheckRealNames(const World& world, const Context&, Report& report) {
  const RealNames& real = RealNames::Avoided();
  // Both name fields are tested, so one record can be reported twice.
  auto check = [&](const DataObj& r, const std::string& what) {
    for (const std::string* name : {&r.name1, &r.name2})
      if (std::string found = real.FoundIn(*name); !found.empty())
        Add(report, what, "its name contains the real name " + Quote(found));
  };
  for (const auto& o : world.orgs) check(*o, Describe(*o));
  for (const auto& t : world.teams)
    if (t->type == TeamType::Club) check(*t, Describe(*t));
  for (const auto& p : world.players) check(*p, Describe(*p));
}

// A town whose name a real club carries makes a club that looks like it.
void CheckRealClubTowns(const World& world, const Context&, Report& report) {
  const RealNames& real = RealNames::Avoided();
  for (const auto& t : world.teams)
    if (t->type == TeamType::Club)
      if (std::string club = real.ClubWithTownOf(t->name2); !club.empty())
        Add(report, Describe(*t), "has the town of the real club " + Quote(club));
}

// The game shows a player's short name from his full name once the names table is merged and
// from name2 before; both keep 16 characters, and a cut word reads as a typing error.
void CheckShortNames(const World& world, const Context&, Report& report) {
  for (const auto& p : world.players) {
    // The cut is tested only when name2 really is the short form, so a player gets one message,
    // for the more basic mismatch.
    if (p->name2 != NameMaker::ShortForm(p->name1))
      Add(report, Describe(*p), "name2 " + Quote(p->name2) + " is not the short form of name1");
    else if (!NameMaker::ShortFormFits(p->name1))
      Add(report, Describe(*p), "the short form " + Quote(p->name2) + " cuts a word at 16 characters");
  }
  for (const auto& t : world.teams)
    if (t->name2.empty()) Add(report, Describe(*t), "has no name");
  for (const auto& o : world.orgs)
    if (o->name2.empty()) Add(report, Describe(*o), "has no name");
}

// A scoreboard shows the two teams' three-letter codes: no two teams of one competition (as
// careers draw its teams) may share one.
void CheckTeamCodes(const World& world, const Context&, Report& report) {
  Index index(world);
  for (const auto& o : world.orgs) {
    std::map<std::string, const TeamData*> seen;
    for (const TeamData* t : index.Pool(*o)) {
      // The code is derived from name2 in the same way as in WorldBuilder's ShownNames, so this
      // confirms the result of its renaming.
      auto [it, fresh] = seen.emplace(NameMaker::TeamCode(t->name2), t);
      if (!fresh)
        Add(report, Describe(*t),
            "shows the code " + it->first + " as " + Describe(*it->second) + " does in " + Describe(*o));
    }
  }
}

// A table lists the teams by their display-length names: no two teams of one competition may
// share one, and none may end inside a word.
void CheckDisplayNames(const World& world, const Context&, Report& report) {
  Index index(world);
  for (const auto& o : world.orgs) {
    std::map<std::string, const TeamData*> seen;
    for (const TeamData* t : index.Pool(*o)) {
      std::string shown = NameMaker::DisplayName(t->name2);
      auto [it, fresh] = seen.emplace(shown, t);
      if (!fresh)
        Add(report, Describe(*t),
            "shows the name " + Quote(shown) + " as " + Describe(*it->second) + " does in " + Describe(*o));
    }
  }
  for (const auto& t : world.teams) {
    std::string shown = NameMaker::DisplayName(t->name2);
    // The spaces around both names make the search match whole words only. For a team named Foo
    // Bar, the display name Foo is found, while Foo B is not, since an r and not a space follows
    // the B.
    if ((" " + t->name2 + " ").find(" " + shown + " ") == std::string::npos)
      Add(report, Describe(*t), "its display name " + Quote(shown) + " cuts a word");
  }
}

void CheckPlayerTeams(const World& world, const Context&, Report& report) {
  Index index(world);
  std::set<int> ids;
  for (const auto& p : world.players) {
    const TeamData* club = p->ct_id ? index.Team(p->ct_id) : nullptr;
    const TeamData* nation = p->nt_id ? index.Team(p->nt_id) : nullptr;
    // Either id may be 0, but not both, and an id that is set must lead to a team of the matching
    // type.
    bool ok = (p->ct_id == 0 || (club && club->type == TeamType::Club)) &&
              (p->nt_id == 0 || (nation && nation->type == TeamType::National)) && (p->ct_id || p->nt_id);
    if (!ok)
      Add(report, Describe(*p),
          "club " + std::to_string(p->ct_id) + " or national team " + std::to_string(p->nt_id) +
              " is no team of that type");
    if (!ids.insert(p->id).second) Add(report, Describe(*p), "its id is not unique");
    if (!Countries::Find(p->country)) Add(report, Describe(*p), "country " + Quote(p->country) + " has no flag");
  }
  std::set<int> teamIds;
  // Ids must be above 0 because 0 means no team in the players' and teams' references.
  for (const auto& t : world.teams)
    if (!teamIds.insert(t->id).second || t->id <= 0) Add(report, Describe(*t), "its id is not unique and positive");
}
}  // namespace

std::string WorldChecks::Violation::Message() const { return "rule " + rule + ": " + record + ": " + detail; }

// A check runs only if it is listed here. The name is what Run looks up and what the messages
// show, and the order of the entries is the order of a full report.
const std::vector<WorldChecks::Rule>& WorldChecks::Rules() {
  static const std::vector<Rule> rules = {
      {"codes", CheckCodes},
      {"org-ids", CheckOrgIds},
      {"friendly-org-id", CheckFriendlyId},
      {"stable-org-ids", CheckStableIds},
      {"league-levels", CheckLeagueLevels},
      {"league-sizes", CheckLeagueSizes},
      {"national-cups", CheckCups},
      {"group-counts", CheckGroupCounts},
      {"continental-places", CheckContinentalPlaces},
      {"national-paths", CheckNationalPaths},
      {"world-quotas", CheckWorldQuotas},
      {"squad-sizes", CheckSquadSizes},
      {"goalkeepers", CheckGoalkeepers},
      {"formations", CheckFormations},
      {"distinct-prices", CheckPrices},
      {"shirt-numbers", CheckShirtNumbers},
      {"captains", CheckCaptains},
      {"positions", CheckPositions},
      {"looks", CheckLooks},
      {"board-points", CheckBoardPoints},
      {"strength-bands", CheckStrengthBands},
      {"strength-distinct", CheckStrengthDistinct},
      {"kit-colours", CheckKitColours},
      {"kit-masks", CheckKitMasks},
      {"hidden-pools", CheckHiddenPools},
      {"developer-keys", CheckDeveloperKeys},
      {"real-names", CheckRealNames},
      {"real-club-towns", CheckRealClubTowns},
      {"team-codes", CheckTeamCodes},
      {"display-names", CheckDisplayNames},
      {"short-names", CheckShortNames},
      {"player-teams", CheckPlayerTeams},
  };
  return rules;
}

WorldChecks::Report WorldChecks::Run(const std::string& rule, const World& world, const Context& context) {
  for (const Rule& r : Rules()) {
    if (r.name != rule) continue;
    Report report;
    r.check(world, context, report);
    // Fills in the name that Add left empty, before the report leaves this function.
    for (Violation& v : report) v.rule = r.name;
    return report;
  }
  // An unknown name gives a violation and not an empty report, which would read as a rule that
  // holds.
  return {{rule, "rule " + rule, "there is no such rule"}};
}

WorldChecks::Report WorldChecks::Run(const World& world, const Context& context) {
  Report all;
  for (const Rule& r : Rules()) {
    // Goes through the lookup by name, so rule names must be distinct: a second entry with the
    // same name would run the first one's check again.
    Report report = Run(r.name, world, context);
    all.insert(all.end(), report.begin(), report.end());
  }
  return all;
}
