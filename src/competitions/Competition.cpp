/*
 * Builds a career's competitions and moves them on from matchday to matchday. The Create functions
 * choose the teams and append a GameData to User::games; the Start functions then give it
 * fixtures, a phase and a week range. After a matchday OnCompletedMatches calls CloseWeek, which
 * steps the week, opens the next phase or ends the competition, and a group stage waits for
 * StartGroups to draw it. Ranks, squads and elimination flags sit on the shared team objects, not
 * on one competition. Data that cannot fill a competition throws CompetitionError.
 */
#include "competitions/Competition.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "competitions/CompetitionError.h"
#include "competitions/FixtureGenerator.h"
#include "competitions/Qualified.h"
#include "competitions/Rank.h"
#include "data/PhaseExt.h"
#include "data/RegionExt.h"
#include "data/SavedGames.h"
#include "data/User.h"
#include "data/players/Ability.h"
#include "data/players/PlayerData.h"
#include "foundation/util/Utils.h"
#include "platform/Log.h"
#include "platform/Random.h"

using platform::Log;

namespace {
constexpr int kUserSquadSize = 28;
constexpr int kSquadSize = 16;
constexpr int kGoalkeeperLimit = 2;
constexpr int kMaxCupTeams = 32;
constexpr int kPlayoffRivals = 3;
constexpr int kChampionshipPlaces = 4;

std::string Describe(const OrgData& org) {
  return "\"" + org.name2 + "\" (" + (org.code.empty() ? std::to_string(org.id) : org.code) + ")";
}

bool Contains(const List<Ref<TeamData>>& teams, std::int32_t id) {
  return std::any_of(teams.begin(), teams.end(), [&](const Ref<TeamData>& t) { return t && t->id == id; });
}

void SortByStrength(List<Ref<TeamData>>& teams) {
  std::stable_sort(teams.begin(), teams.end(),
                   [](const Ref<TeamData>& a, const Ref<TeamData>& b) { return a->CompareToStrength(*b) < 0; });
}

// One non-zero value is enough to count as drawn. A missing or all-zero set makes
// DefinePlayerAttributes draw, even for a player whose overall is already high enough.
bool AttributesDrawn(const PlayerData& player) {
  const Ref<PlayerAttributes>& a = player.attributes;
  if (!a) return false;
  return a->goalkeeping || a->positioning || a->tackling || a->passing || a->finishing || a->ballControl ||
         a->dribbling || a->speed || a->acceleration || a->condition || a->morale || a->aggression;
}

void DrawAttributes(PlayerData& p) {
  if (!p.attributes) p.attributes = std::make_shared<PlayerAttributes>();
  PlayerAttributes& a = *p.attributes;
  a.goalkeeping = Ability::CalcGoalkeeping(p);
  a.positioning = Ability::CalcPositioning(p);
  a.tackling = Ability::CalcTackling(p);
  a.dribbling = Ability::CalcDribbling(p);
  a.ballControl = Ability::CalcDribbling(p);
  a.passing = Ability::CalcPassing(p);
  a.finishing = Ability::CalcFinishing(p);
  a.speed = Ability::CalcSpeed(p);
  a.acceleration = Ability::CalcAcceleration(p);
  a.condition = Ability::CalcCondition(p);
  a.morale = Ability::CalcMorale(p);
  a.aggression = Ability::CalcAggression(p);
}

Ref<OrgData> CareerOrg() {
  if (!User::info) throw CompetitionError("no career is loaded");
  Ref<OrgData> org = OrgData::GetOrg(User::info->orgId);
  if (!org)
    throw CompetitionError("the career's organisation " + std::to_string(User::info->orgId) +
                           " is not in the database");
  return org;
}

Ref<OrgData> OrgByCode(const std::string& code, const std::string& what) {
  Ref<OrgData> org = OrgData::GetOrg(code);
  if (!org) throw CompetitionError("the database has no " + what + " with the code \"" + code + "\"");
  return org;
}

// A league that runs: of clubs at levels 1 to 3 (their targets and moves are defined there
// only), or of national teams.
void CheckLeague(const OrgData& league) {
  if (!league.isLeague()) throw CompetitionError(Describe(league) + " is not a league");
  if (league.isClubLeague() && (league.level < 1 || league.level > 3))
    throw CompetitionError("club leagues have levels 1 to 3; " + Describe(league) + " has level " +
                           std::to_string(league.level));
}

// Group stages hold 4, 6 or 8 groups of four.
void CheckGroupStage(const OrgData& org, std::size_t teamCount) {
  // Integer division lets up to three surplus teams pass: 18 teams give 4 groups, while 20 give 5
  // and throw. DrawGroups eliminates whoever gets no group.
  std::size_t groups = teamCount / 4;
  if (groups != 4 && groups != 6 && groups != 8)
    throw CompetitionError("the group stage of " + Describe(org) + " needs 16, 24 or 32 teams; it has " +
                           std::to_string(teamCount));
}

// Largest power of two not above n: 13 gives 8 and 16 gives 16. Anything below 2 gives 1, which
// CreateCup rejects as a cup size.
int PowerOfTwoBelow(int n) {
  int p = 1;
  while (p * 2 <= n) p *= 2;
  return p;
}

// The first round of a knockout competition of that many teams.
Phase FirstRound(int teams) {
  switch (teams) {
    case 32: return Phase::RoundOf32;
    case 16: return Phase::RoundOf16;
    case 8: return Phase::QuarterFinals;
    case 4: return Phase::SemiFinals;
    // Two teams land here, as would any count not listed; CreateCup therefore cuts the field to a
    // power of two first.
    default: return Phase::Final;
  }
}

// Drops the weakest teams but the user's until the list holds count.
void CutTo(List<Ref<TeamData>>& teams, std::size_t count) {
  SortByStrength(teams);
  // The front holds the weakest. Erasing yields the next element, so only the user's team moves
  // the iterator on, and the end test stops the loop when nothing else can be dropped.
  for (auto it = teams.begin(); teams.size() > count && it != teams.end();)
    it = User::IsUserTeam(**it) ? it + 1 : teams.erase(it);
}

void SetWeek(GameData& game, std::int32_t week, const List<Ref<MatchData>>& matches) {
  game.week = week;
  game.weekCount = 0;
  for (const Ref<MatchData>& m : matches) game.weekCount = std::max(game.weekCount, m->week);
}

void PrepareAndSave() {
  // Two passes: an exception while preparing one competition leaves none of them saved here.
  for (const Ref<GameData>& game : User::games) game->Initialize();
  for (const Ref<GameData>& game : User::games) game->Save();
}

Ref<GameData> MakePlayoff() {
  Ref<OrgData> org = CareerOrg();
  List<Ref<TeamData>> teams =
      Competition::GetNationalPlayoffTeams(User::team, User::team->region, 0.5f, kPlayoffRivals);
  if (teams.size() < kPlayoffRivals + 1)
    throw CompetitionError("the play-off of " + Describe(*org) + " needs " + std::to_string(kPlayoffRivals) +
                           " national teams of the user's region besides the user's; the database has " +
                           std::to_string(teams.size() - 1));
  // Tests the later group stage with the play-off teams already excluded, so a database too small
  // for it fails when the play-off is made and not after it is won.
  CheckGroupStage(*org, Competition::GetNationalTournamentTeams(*org, User::team, teams).size());
  return Competition::CreateGameData(1, org, teams);
}

// The championship that a good season of a national league leads to must be there to be
// reached, with its groups full once the league's lower half is left out.
void CheckChampionship(const GameData& league) {
  Ref<OrgData> cp = OrgByCode(RegionExt::Code(league.org->region) + "CP", "championship");
  int available = 0;
  for (const Ref<TeamData>& team : TeamData::GetTeams())
    if (team->isNational() && team->region == cp->region) ++available;
  // League teams below fourth place will be unavailable: with 40 national teams in the region and
  // a league of 20, 40 - 16 leaves 24, enough for six groups when the championship takes 24.
  int left = available - std::max(0, static_cast<int>(league.teams.size()) - kChampionshipPlaces);
  CheckGroupStage(*cp, static_cast<std::size_t>(std::clamp(left, 0, cp->teamCount)));
}

// A finished national league: the top four go on to the region's championship.
void OpenChampionship(GameData& league) {
  List<Ref<TeamData>> excluded;
  // Ranks must be final here; CloseLeagueWeek refreshes them just before. The places of the
  // excluded teams go to the next strongest of the region.
  for (const Ref<TeamData>& team : league.teams)
    if (team->rank > kChampionshipPlaces) {
      team->isEliminated = true;
      excluded.push_back(team);
    }
  Ref<OrgData> cp = OrgByCode(RegionExt::Code(league.org->region) + "CP", "championship");
  List<Ref<TeamData>> teams = Competition::GetNationalTournamentTeams(*cp, User::team, excluded);
  CheckGroupStage(*cp, teams.size());
  Ref<GameData> game = Competition::CreateGameData(2, cp, teams);
  game->createGroups = true;
  game->Save();
}

// A won play-off final: the tournament's teams join the user's team for the group draw.
void OpenTournament(GameData& game) {
  // The user's team leaves the list first, so it is neither marked eliminated nor excluded;
  // GetNationalTournamentTeams then joins it again.
  std::erase_if(game.teams, [](const Ref<TeamData>& t) { return User::IsUserTeam(*t); });
  for (const Ref<TeamData>& team : game.teams) team->isEliminated = true;
  List<Ref<TeamData>> teams = Competition::GetNationalTournamentTeams(*game.org, User::team, game.teams);
  CheckGroupStage(*game.org, teams.size());
  game.teams.insert(game.teams.end(), teams.begin(), teams.end());
  game.createGroups = true;
  Competition::CreatePlayers(game);
  game.Save();
}

void CloseTournamentPhase(GameData& game) {
  if (game.phase == Phase::Final) {
    game.isCompleted = true;
    return;
  }
  if (game.week < game.weekCount) return;
  Qualified q = Qualified::GetQualified(game);
  // The next round's fixtures are kept even when the user is out. A Groups result adds none,
  // because DrawGroups makes the group fixtures later.
  if (q.phase != Phase::Groups) game.matches.insert(game.matches.end(), q.matches.begin(), q.matches.end());
  if (!User::team || !Contains(q.teams, User::team->id)) {
    game.isEliminated = true;
    return;
  }
  if (q.phase == Phase::Groups) {
    Competition::InitializeTournament();
    return;
  }
  // CloseWeek adds one after this function returns, so the new round begins at week 1.
  game.week = 0;
  game.phase = q.phase;
  game.weekCount = game.IsDoubleRound(q.phase) ? 2 : 1;
}

void CloseLeagueWeek(GameData& game) {
  if (game.week >= game.weekCount) {
    game.isCompleted = true;
    // Must come before the test of User::team->rank below: the final table decides between the
    // championship and elimination.
    Competition::UpdateLeagueRanks(game);
  }
  if (!game.isCompleted || !game.org->isNationalLeague() || !User::team) return;
  if (User::team->rank <= kChampionshipPlaces)
    Competition::InitializeTournament();
  else
    game.isEliminated = true;
}
}  // namespace

void Competition::CreateGame(const Ref<GameInfo>& info) {
  if (!info || !info->team()) throw CompetitionError("a new career needs its entry and team");
  User::info = info;
  User::team = info->team();
  User::isQuickGame = false;
  Ref<OrgData> org = CareerOrg();
  if (org->isLeague()) {
    CheckLeague(*org);
    // Set before DefinePlayerAttributes, which derives the squad's overalls from this strength.
    User::team->strength = GetLevelStrength(org->level);
  }
  DefinePlayerAttributes(*User::team, true);
  if (org->isLeague())
    CreateLeagueGame(1, "", {});
  else if (org->isNationalTournament())
    CreateTournamentGame();
}

// Draws each player's overall from the team's strength and from his price against the squad
// average, then his attributes. With resetOvrs every overall is replaced; without it an overall
// can rise but not fall.
void Competition::DefinePlayerAttributes(TeamData& team, bool resetOvrs) {
  if (team.players.empty()) return;
  // Strength 700 gives 35. Below 400 the floor of 20 holds and above 800 the ceiling of 40, so the
  // three strengths of GetLevelStrength all give 20.
  float rated = std::clamp(static_cast<float>(team.strength) * 50 / 1000, 20.0f, 40.0f);
  int c = static_cast<int>(std::nearbyint(rated));
  double total = 0;
  for (const Ref<PlayerData>& player : team.players) total += player->price;
  double average = total / static_cast<double>(team.players.size());
  for (const Ref<PlayerData>& player : team.players) {
    // The upper bound is excluded, as the index draws in the team selection need. With c = 20 a
    // player dearer than the average gets 70 to 77, the others 62 to 69.
    int d = player->price > average ? platform::Random::Range(c + 50, c + 58) : platform::Random::Range(c + 42, c + 50);
    bool drawn = AttributesDrawn(*player);
    if (!resetOvrs && player->ovr >= d && drawn) continue;
    // A new squad player keeps a higher overall, but his attributes follow from it.
    if (resetOvrs || player->ovr < d) player->ovr = d;
    DrawAttributes(*player);
  }
}

void Competition::CreateLeagueGame(std::int32_t season, const std::string& regionalLeague,
                                   const List<Ref<TeamData>>& regionalJoinedTeams) {
  // Emptied first, because StartLeague and StartCup find their competition through User::game1()
  // and User::game2(), which must be the ones created in this call.
  User::games = {};
  Ref<GameData> league = CreateLeague();
  StartLeague(season);
  if (league->org->isClubLeague()) {
    if (league->org->level <= 2) {
      CreateCup();
      StartCup();
    }
    if (!regionalLeague.empty()) CreateRegionalClubLeague(regionalLeague, regionalJoinedTeams);
  } else {
    // A missing or too small championship stops the career now, before PrepareAndSave writes
    // anything.
    CheckChampionship(*league);
  }
  PrepareAndSave();
}

void Competition::CreateTournamentGame() {
  User::games = {};
  MakePlayoff();
  StartPlayoffs();
  PrepareAndSave();
}

// Opens the next stage of a national career according to game 1: none yet starts a play-off, a
// league leads to the championship, and a play-off phase leads to the group draw. In any other
// phase it does nothing.
void Competition::InitializeTournament() {
  Ref<GameData> game = User::game1();
  if (!game) {
    game = MakePlayoff();
    game->Initialize();
    game->Save();
  } else if (game->org->isLeague()) {
    OpenChampionship(*game);
  } else if (PhaseExt::IsPlayoff(game->phase)) {
    OpenTournament(*game);
  }
}

// Builds a single match apart from the career: nothing is added to User::games or saved here. The
// rival's squad is always drawn anew; the user's is drawn only on request and is otherwise used as
// it stands.
Ref<GameData> Competition::CreateFriendlyGame(const Ref<TeamData>& userTeam, const Ref<TeamData>& rivalTeam,
                                              bool createUserPlayers) {
  if (createUserPlayers) {
    userTeam->players = PlayerData::GetPlayers(*userTeam, kUserSquadSize, kGoalkeeperLimit);
    DefinePlayerAttributes(*userTeam, true);
  }
  rivalTeam->players = PlayerData::GetPlayers(*rivalTeam, kSquadSize, kGoalkeeperLimit);
  DefinePlayerAttributes(*rivalTeam, true);
  auto org = std::make_shared<OrgData>();
  org->id = 100;
  org->region = Region::None;
  org->country = "NN";
  org->type = OrgType::Tournament;
  org->name2 = "Friendly Match";
  org->teamType = userTeam->type;
  org->teamCount = 2;
  org->roundCount = 1;
  auto game = std::make_shared<GameData>();
  game->dataVersion = std::string(GameData::validDataVersion);
  game->xp = SafeInt(0);
  game->org = org;
  game->teams = {userTeam, rivalTeam};
  Ref<MatchData> match = FixtureGenerator::CreateMatch(*game, *userTeam, *rivalTeam);
  match->isFriendlyMatch = true;
  game->matches = {match};
  return game;
}

Ref<GameData> Competition::CreateGameData(std::int32_t id, const Ref<OrgData>& org, const List<Ref<TeamData>>& teams) {
  auto game = std::make_shared<GameData>();
  game->dataVersion = std::string(GameData::validDataVersion);
  game->gameId = User::info ? User::info->gameId : "";
  game->id = id;
  game->phase = Phase::None;
  game->xp = SafeInt(0);
  game->org = org;
  game->teams = teams;
  User::games.push_back(game);
  // CreatePlayers skips the user's team, so its statistics entries for this competition are added
  // here.
  if (User::team && org) AddPlayerStats(*User::team, *org);
  CreatePlayers(*game);
  return game;
}

void Competition::AddPlayerStats(TeamData& team, const OrgData& org) {
  for (const Ref<PlayerData>& player : team.players)
    if (!player->GetStats(org)) player->stats.push_back(std::make_shared<PlayerStats>(org));
}

void Competition::CreatePlayers(GameData& game) {
  for (const Ref<TeamData>& team : game.teams) {
    // Teams with a squad keep it: when OpenTournament calls this again, only newly joined teams
    // without players get them.
    if (User::IsUserTeam(*team) || !team->players.empty()) continue;
    team->players = PlayerData::GetPlayers(*team, kSquadSize, kGoalkeeperLimit);
    DefinePlayerAttributes(*team, true);
    if (game.org) AddPlayerStats(*team, *game.org);
  }
}

Ref<GameData> Competition::CreateLeague() {
  Ref<OrgData> league = CareerOrg();
  CheckLeague(*league);
  List<Ref<TeamData>> teams;
  for (const Ref<TeamData>& team : TeamData::GetTeams())
    if (team->org1_id == league->id) teams.push_back(team);
  // National leagues draw their teams at random, club leagues keep the strongest. Either cut may
  // lose the user's team, which JoinTeam puts back.
  if (league->isNationalLeague())
    ApplyRandomTeamLimit(teams, league->teamCount);
  else
    ApplyTeamLimit(teams, league->teamCount);
  JoinTeam(teams, User::team);
  if (teams.size() < 2) throw CompetitionError(Describe(*league) + " has no teams to play against");
  return CreateGameData(1, league, teams);
}

void Competition::StartLeague(std::int32_t season) {
  Ref<GameData> game = User::game1();
  game->season = season;
  game->phase = Phase::None;
  game->matches = FixtureGenerator::CreateMatches(*game, game->teams, true, true, Phase::None, 0);
  SetWeek(*game, 1, game->matches);
}

Ref<GameData> Competition::CreateCup() {
  Ref<OrgData> league = CareerOrg();
  Ref<OrgData> cup = OrgByCode(league->country + "NC", "national cup");
  List<Ref<TeamData>> teams;
  for (const Ref<TeamData>& team : TeamData::GetTeams())
    if (team->isClub() && team->country == league->country) teams.push_back(team);
  // A knockout draw halves the field each round, so the cup plays with a power of two.
  ApplyTeamLimit(teams, PowerOfTwoBelow(std::clamp(cup->teamCount, 1, kMaxCupTeams)));
  JoinTeam(teams, User::team);
  // Fewer clubs may exist than the cup wants: with 24 places and 13 clubs the limit of 16 cuts
  // nothing, size becomes 8 and CutTo drops five.
  int size = PowerOfTwoBelow(static_cast<int>(teams.size()));
  if (size < 2) throw CompetitionError(Describe(*cup) + " has no clubs to play against");
  if (size != cup->teamCount)
    Log::Warning(Describe(*cup) + " plays with " + std::to_string(size) + " clubs instead of " +
                 std::to_string(cup->teamCount));
  CutTo(teams, static_cast<std::size_t>(size));
  return CreateGameData(2, cup, teams);
}

void Competition::StartCup() {
  Ref<GameData> game = User::game2();
  game->phase = FirstRound(static_cast<int>(game->teams.size()));
  game->matches =
      FixtureGenerator::CreateMatches(*game, game->teams, false, game->IsDoubleRound(game->phase), game->phase, 0);
  game->week = 1;
  game->weekCount = game->IsDoubleRound(game->phase) ? 2 : 1;
}

// Clubs of the career's own country enter only through joinedTeams; the others listed for the
// competition are filtered out. There are no fixtures until StartGroups draws them and clears
// createGroups.
Ref<GameData> Competition::CreateRegionalClubLeague(const std::string& league, const List<Ref<TeamData>>& joinedTeams) {
  Ref<OrgData> career = CareerOrg();
  Ref<OrgData> org = OrgByCode(RegionExt::Code(career->region) + league, "continental league");
  List<Ref<TeamData>> teams;
  for (const Ref<TeamData>& team : TeamData::GetTeams(*org))
    if (team->country != career->country) teams.push_back(team);
  for (const Ref<TeamData>& team : joinedTeams)
    if (team && !Contains(teams, team->id)) teams.push_back(team);
  CheckGroupStage(*org, teams.size());
  Ref<GameData> game = CreateGameData(3, org, teams);
  game->createGroups = true;
  return game;
}

void Competition::StartPlayoffs() {
  Ref<GameData> game = User::game1();
  game->phase = Phase::PlayoffSemiFinals;
  game->matches = FixtureGenerator::CreateMatches(*game, game->teams, false, true, Phase::PlayoffSemiFinals, 0);
  game->week = 1;
  game->weekCount = 2;
}

// Keeps the strongest teams, sorted weakest first after a cut: 20 teams with a limit of 16 lose
// the first four. A negative limit counts as 0 and empties the list; a limit not below the size
// leaves even the order alone.
void Competition::ApplyTeamLimit(List<Ref<TeamData>>& teams, int limit) {
  if (limit >= static_cast<int>(teams.size())) return;
  SortByStrength(teams);
  teams.erase(teams.begin(), teams.begin() + static_cast<std::ptrdiff_t>(teams.size()) - std::max(limit, 0));
}

void Competition::ApplyRandomTeamLimit(List<Ref<TeamData>>& teams, int limit) {
  if (limit >= static_cast<int>(teams.size())) return;
  List<Ref<TeamData>> pool = std::move(teams);
  teams = {};
  for (int i = 0; i < limit; ++i) {
    auto at = pool.begin() + platform::Random::Range(0, static_cast<int>(pool.size()));
    teams.push_back(*at);
    pool.erase(at);
  }
}

// Makes sure the list holds this very object. An entry with the same id is swapped for it, so the
// career's own squad and strength are used; otherwise it takes the weakest team's place and the
// size stays the same. Only an empty list grows.
void Competition::JoinTeam(List<Ref<TeamData>>& teams, const Ref<TeamData>& team) {
  for (Ref<TeamData>& entry : teams)
    if (entry->id == team->id) {
      entry = team;
      return;
    }
  if (teams.empty()) {
    teams.push_back(team);
    return;
  }
  SortByStrength(teams);
  teams.front() = team;
}

List<Ref<TeamData>> Competition::GetNationalPlayoffTeams(const Ref<TeamData>& userTeam, Region region, float scope,
                                                         int count) {
  List<Ref<TeamData>> candidates;
  for (const Ref<TeamData>& team : TeamData::GetTeams())
    if (team->isNational() && team->region == region && team->id != userTeam->id) candidates.push_back(team);
  // The weaker part of the region, but never too few to fill the play-off.
  int keep = static_cast<int>(std::nearbyint(static_cast<float>(candidates.size()) * scope));
  // With a scope of 0.5, 50 candidates keep the weakest 25, while 4 would keep 2 and are raised to
  // the 3 rivals wanted. A region with only 2 keeps both, and MakePlayoff rejects the short list.
  keep = std::min(static_cast<int>(candidates.size()), std::max(keep, count));
  SortByStrength(candidates);
  candidates.resize(static_cast<std::size_t>(keep));
  List<Ref<TeamData>> teams;
  while (static_cast<int>(teams.size()) < count && !candidates.empty()) {
    auto at = candidates.begin() + platform::Random::Range(0, static_cast<int>(candidates.size()));
    teams.push_back(*at);
    candidates.erase(at);
  }
  teams.push_back(userTeam);
  return teams;
}

List<Ref<TeamData>> Competition::GetNationalTournamentTeams(const OrgData& org, const Ref<TeamData>& userTeam,
                                                            const List<Ref<TeamData>>& excludings) {
  if (org.region != Region::World) {
    List<Ref<TeamData>> teams = GetBestNationalTeams(org.region, org.teamCount, excludings);
    JoinTeam(teams, userTeam);
    return teams;
  }
  // The world tournament's places add up to 15 + 7 + 5 + 5 = 32, and the user's team takes one
  // from its own region's share.
  constexpr std::array<std::pair<Region, int>, 4> kQuotas = {
      {{Region::Europe, 15}, {Region::America, 7}, {Region::Asia, 5}, {Region::Africa, 5}}};
  List<Ref<TeamData>> teams;
  for (const auto& [region, quota] : kQuotas) {
    List<Ref<TeamData>> best = GetBestNationalTeams(region, quota, excludings);
    if (userTeam->region == region) JoinTeam(best, userTeam);
    teams.insert(teams.end(), best.begin(), best.end());
  }
  return teams;
}

// Exclusions come before the limit, so an excluded team's place goes to the next strongest.
List<Ref<TeamData>> Competition::GetBestNationalTeams(Region region, int limit, const List<Ref<TeamData>>& excludings) {
  List<Ref<TeamData>> teams;
  for (const Ref<TeamData>& team : TeamData::GetTeams())
    if (team->isNational() && team->region == region && !Contains(excludings, team->id)) teams.push_back(team);
  ApplyTeamLimit(teams, limit);
  return teams;
}

// Takes one off running suspensions and injuries: a suspension of 3 becomes 2, then 1, and the
// third call resets it. Suspensions count down only in the given organisation, injuries on each
// call whatever the organisation.
void Competition::UpdatePlayerStatus(const OrgData& org, TeamData& team) {
  for (const Ref<PlayerData>& player : team.players) {
    if (Ref<PlayerStats> stats = player->GetStats(org); stats && stats->suspended) {
      if (stats->suspensionTime <= 1)
        stats->ResetCardStatus();
      else
        --stats->suspensionTime;
    }
    if (player->injured) {
      if (player->recoveryTime <= 1)
        player->ResetInjuryStatus();
      else
        --player->recoveryTime;
    }
  }
}

void Competition::UpdatePlayerAttributes(TeamData& team) {
  int total = 0;
  for (const Ref<GameData>& game : User::games) total += game->GetPlayedMatchCount(team);
  // Goes on at totals of 0, 6, 12 and so on, summed over the career's competitions, so a team that
  // has not played yet also passes.
  if (total % 6 != 0) return;
  DefinePlayerAttributes(team, false);
  Log::Info("Player Attributes Updated (Match Count : " + std::to_string(total) + ")");
}

void Competition::OnBeginMatches(GameData& game) {
  if (game.org && game.org->isLeague() && game.week > 1) UpdateLeagueRanks(game);
}

void Competition::OnCompletedMatches(GameData& game) {
  CloseWeek(game);
  game.Save();
}

// Settles the matchday just played, then steps the week. In a league of 38 weeks, week 37 becomes
// 38; closing week 38 completes the league and leaves the week at 38.
void Competition::CloseWeek(GameData& game) {
  // A competition waiting for its group draw has no matchday to close.
  if (!game.org || game.createGroups) return;
  if (game.org->isTournament())
    CloseTournamentPhase(game);
  else if (game.org->isLeague())
    CloseLeagueWeek(game);
  if (game.week < game.weekCount) ++game.week;
}

void Competition::UpdateLeagueRanks(GameData& game) {
  for (const RankInfo& row : Rank::GetRanks(true, game.teams, game.matches))
    if (row.team) row.team->rank = row.rank;
}

void Competition::StartGroups(GameData& game) {
  DrawGroups(game);
  game.Save();
}

void Competition::DrawGroups(GameData& game) {
  if (!game.org) throw CompetitionError("competition " + std::to_string(game.id) + " has no organisation to draw");
  List<Ref<TeamData>> teams = game.GetContinuingTeams();
  // Tested before any team is changed, so a draw refused here leaves groups and statistics as they
  // were.
  CheckGroupStage(*game.org, teams.size());
  for (const Ref<TeamData>& team : game.teams) {
    // Group 0 means no group. It is set for every team, so that after the draw a 0 reveals a
    // continuing team without a place.
    team->groupId = 0;
    ResetPlayerStats(*team, *game.org);
  }
  List<Ref<MatchData>> matches = FixtureGenerator::CreateGroupMatches(game, teams);
  // Teams beyond the last full group have no group to play in.
  for (const Ref<TeamData>& team : teams)
    if (team->groupId == 0) team->isEliminated = true;
  game.matches.insert(game.matches.end(), matches.begin(), matches.end());
  game.phase = Phase::Groups;
  game.createGroups = false;
  // Only the group fixtures set the week range; matches of an earlier play-off stay in
  // game.matches without affecting it.
  SetWeek(game, 1, matches);
}

void Competition::ResetPlayerStats(TeamData& team, const OrgData& org) {
  for (const Ref<PlayerData>& player : team.players) player->ResetStats(org);
}

// The order matters: the squad is refreshed before attributes are drawn, so newcomers get theirs,
// and old statistics are cleared before CreateLeagueGame, because AddPlayerStats would keep them.
// CreateLeagueGame finds its league through User::info->orgId, not through org.
void Competition::StartNextSeason(const Ref<OrgData>& org, std::int32_t season, bool isRelegated,
                                  const std::string& regionalLeague, const List<Ref<TeamData>>& regionalJoinedTeams) {
  if (!User::info || !User::team || !org) throw CompetitionError("a new season needs a loaded career and its league");
  CheckLeague(*org);
  SavedGames::OverwriteGame(*User::info, *org, *User::team);
  // Relegation can only lower the strength: 450 falling to level 2 becomes 300, while 250 stays.
  if (isRelegated) User::team->strength = std::min(User::team->strength, GetLevelStrength(org->level));
  UpdateTeamSquad(*User::team);
  DefinePlayerAttributes(*User::team, isRelegated);
  ClearPlayerStats(*User::team);
  CreateLeagueGame(season, regionalLeague, regionalJoinedTeams);
}

// Brings the user's squad in line with the database: players no longer in the shipped squad leave,
// new ones join, and those who stay take over looks, price and personal data but keep overall,
// attributes and statistics. A team missing from the database, or one whose isRefTeam() is true,
// is left alone.
void Competition::UpdateTeamSquad(TeamData& team) {
  Ref<TeamData> shipped = TeamData::GetTeam(team.id);
  if (!shipped || shipped->isRefTeam()) return;
  List<Ref<PlayerData>> squad = PlayerData::GetPlayers(*shipped, kUserSquadSize, kGoalkeeperLimit);
  std::erase_if(team.players, [&](const Ref<PlayerData>& p) {
    return std::none_of(squad.begin(), squad.end(), [&](const Ref<PlayerData>& s) { return s->id == p->id; });
  });
  for (const Ref<PlayerData>& fresh : squad) {
    Ref<PlayerData> player = team.GetPlayer(fresh->id);
    if (!player) {
      team.players.push_back(fresh);
      team.squadUpdated = true;
      continue;
    }
    player->head = fresh->head;
    player->skin = fresh->skin;
    player->hair = fresh->hair;
    player->price = fresh->price;
    player->country = fresh->country;
    player->birth = fresh->birth;
    player->height = fresh->height;
  }
  std::stable_sort(team.players.begin(), team.players.end(),
                   [](const Ref<PlayerData>& a, const Ref<PlayerData>& b) { return a->CompareToPosAndPrice(*b) < 0; });
  Log::Info("Competition->UpdateTeamSquad()");
}

void Competition::ClearPlayerStats(TeamData& team) {
  for (const Ref<PlayerData>& player : team.players) player->stats.clear();
}

// Every level but 1 and 2 gives 200, so a national league, whose level CheckLeague does not
// restrict, still gets a value.
std::int32_t Competition::GetLevelStrength(std::int32_t level) {
  if (level == 1) return 400;
  return level == 2 ? 300 : 200;
}
