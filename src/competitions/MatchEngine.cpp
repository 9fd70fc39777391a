/*
 * Decides matches by weighted chance instead of play. A matchday walks the competition's next
 * matches, and each goes through one chain: new team sheets, figures per side drawn from the two
 * strengths, goals with scorers and minutes, then the players' statistics. The order matters,
 * because the player statistics read the goals already stored on the match, and the check for a
 * level tie reads the finished result. Small helpers turn a squad into weighted player draws and
 * stand in for a side that has no sheet.
 */
#include "competitions/MatchEngine.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "competitions/Competition.h"
#include "competitions/Rank.h"
#include "competitions/XP.h"
#include "data/GameSettings.h"
#include "data/User.h"
#include "foundation/util/Utils.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {
using Table = std::array<int, 3>;  // DF, MF, FW
// Rates are weights, not percentages, so a row need not add up to 100. A rate belongs to the whole
// position and is shared by its slots. Goalkeepers have no column and are not drawn through these
// tables.
constexpr Table kScorerRates = {20, 40, 80};
constexpr Table kAssistRates = {20, 70, 25};
constexpr Table kBookedRates = {40, 30, 20};
constexpr int kMaxGoals = 10;
// A soft limit: CreateGoalInfo drops it when nobody in the squad can score within it.
constexpr int kMaxGoalsByOne = 3;
constexpr int kMaxAssistsByOne = 2;
// Caps the home bonus in SimulateMatch; a strength that gets no bonus is not held to it.
constexpr int kMaxStrength = 1000;

// Under the default rounding mode halves go to the even neighbour: 1.5 gives 2, and so does 2.5.
int Round(float value) { return static_cast<int>(std::nearbyint(value)); }
// A team without a sheet plays at its own strength with nobody on the pitch.
int Strength(const TeamData& team) { return std::max(team.info ? team.info->strength : team.strength, 1); }

// Returns a reference, so the empty list is static and outlives the call. The reference into a
// sheet must not be kept once the team gets a new one.
const List<PlayerSquadInfo>& Squad(const TeamData& team) {
  static const List<PlayerSquadInfo> kNobody;
  return team.info ? team.info->squad : kNobody;
}

int ShootoutCount() {
  return GameSettings::data && GameSettings::data->shootoutCount > 0 ? GameSettings::data->shootoutCount : 6;
}
int AttackCount() {
  return GameSettings::data && GameSettings::data->attackCount > 0 ? GameSettings::data->attackCount : 3;
}

// The result indexes the rate tables; -1 marks a position that takes no part in the draws.
int PosIndex(MainPos pos) { return pos == MainPos::DF ? 0 : pos == MainPos::MF ? 1 : pos == MainPos::FW ? 2 : -1; }

// A squad player drawn the way repeated draws would give him: a slot position by the rates, a
// player on it, and again until one is accepted. Done as one weighted draw over the accepted
// players (each weighs his position's rate over its number of slots), so it ends also when
// nobody is accepted (null).
template <class Accept>
Ref<PlayerData> DrawPlayer(const TeamData& team, const Table& rates, Accept accept) {
  const List<PlayerSquadInfo>& squad = Squad(team);
  // Slots are counted whether or not their player is accepted, so refusing one player shifts his
  // share to all the others in proportion.
  std::array<int, 3> counts{};
  for (const PlayerSquadInfo& slot : squad)
    if (int i = PosIndex(slot.tactics.mainPos); i >= 0) ++counts[static_cast<std::size_t>(i)];
  // The product of the slot counts divides evenly by each of them, which keeps the weights exact
  // integers. With 4 DF, 4 MF and 2 FW it is 32, so for scorers a DF weighs 20 * 8 = 160, an MF
  // 320 and an FW 80 * 16 = 1280.
  int common = 1;
  for (int count : counts)
    if (count > 0) common *= count;
  // Runs once per slot for the total and again for the pick, so accept must give the same answer
  // both times.
  auto weight = [&](const PlayerSquadInfo& slot) {
    int i = PosIndex(slot.tactics.mainPos);
    if (i < 0 || rates[static_cast<std::size_t>(i)] <= 0 || !accept(*slot.player)) return 0;
    return rates[static_cast<std::size_t>(i)] * (common / counts[static_cast<std::size_t>(i)]);
  };
  int total = 0;
  for (const PlayerSquadInfo& slot : squad) total += weight(slot);
  if (total <= 0) return nullptr;
  int r = platform::Random::Range(0, total);
  for (const PlayerSquadInfo& slot : squad) {
    // Walks the weights until r drops below zero: with weights 160 and 320, r = 200 goes to 40,
    // then to -280, and picks the second. A slot of weight 0 cannot be picked, as it leaves r
    // unchanged.
    r -= weight(slot);
    if (r < 0) return slot.player;
  }
  return nullptr;
}

// Ignores positions, so it can return a goalkeeper; the goal code uses it as a last resort.
Ref<PlayerData> AnySquadPlayer(const TeamData& team) {
  if (Squad(team).empty()) return nullptr;
  return Utils::RandomItem(Squad(team)).player;
}

Ref<PlayerData> FindSquadPlayer(const TeamData& team, std::int32_t playerId) {
  for (const PlayerSquadInfo& slot : Squad(team))
    if (slot.player && slot.player->id == playerId) return slot.player;
  return nullptr;
}

// Compares objects, not ids.
int CountOf(const List<Ref<PlayerData>>& players, const PlayerData& player) {
  return static_cast<int>(
      std::count_if(players.begin(), players.end(), [&](const Ref<PlayerData>& p) { return p.get() == &player; }));
}

// The player's entry for the match's competition, made when he lacks one; none in a friendly,
// whose statistics are not kept.
PlayerStats* StatsFor(const MatchData& match, PlayerData& player) {
  Ref<OrgData> org = match.org();
  if (match.isFriendlyMatch || !org) return nullptr;
  if (Ref<PlayerStats> stats = player.GetStats(*org)) return stats.get();
  // The player's list owns the new entry, so the raw pointer returned is good for as long as the
  // entry stays there.
  player.stats.push_back(std::make_shared<PlayerStats>(*org));
  return player.stats.back().get();
}

bool InCurrentMatchday(const GameData& game, const MatchData& match) {
  return match.phase == game.phase && match.week == game.week;
}
}  // namespace

// SimulateUserMatch uses this for catch-up weeks, but runs the steps itself for the user's own
// matchday, to fit experience and ratings in before the close.
void MatchEngine::SimulateNextMatches(GameMode mode, GameData& game, bool simulateUserMatch, int userStrength) {
  Competition::OnBeginMatches(game);
  SimulateMatchday(mode, game, simulateUserMatch, userStrength);
  Competition::OnCompletedMatches(game);
}

void MatchEngine::SimulateMatchday(GameMode mode, GameData& game, bool simulateUserMatch, int userStrength) {
  // True in the last week of a tournament phase other than the groups. In a two-legged tie the
  // first leg may therefore end level without a golden goal.
  bool knockout = game.org && game.org->isTournament() && game.phase != Phase::Groups && game.week == game.weekCount;
  for (const Ref<MatchData>& match : game.GetNextMatches()) {
    if (match->played || (match->IsUserMatch() && !simulateUserMatch)) continue;
    if (!match->team1() || !match->team2()) {
      platform::Log::Warning("a match of teams the competition does not hold is left unplayed");
      continue;
    }
    // SimulateMatch takes the mode from the match, so it has to be set first.
    match->mode = mode;
    match->played = true;
    SimulateMatch(*match, userStrength);
    if (!knockout) continue;
    // The legs of a tie share one num, so the ranking covers the whole tie and not just this
    // match. Equal first and second ranks mean it is still level.
    List<RankInfo> tie = Rank::GetRanks(true, game.GetMatches(game.phase, match->num));
    if (tie.size() >= 2 && tie[0].Equals(tie[1])) ApplyGoldenGoal(*match);
  }
}

int MatchEngine::SimulateUserMatch(GameMode mode, MatchData& match, int teamStrength) {
  GameData* game = match.game;
  // Returning 0 here means that nothing was simulated or saved.
  if (!game || !game->org || !User::team || match.played) return 0;
  // A competition that has a week without a match for the user first catches up to his match.
  while (game->isContinues() && match.phase == game->phase && game->week < match.week)
    SimulateNextMatches(mode, *game, false);
  // Catching up may have ended the competition or moved it to another phase, so the match must be
  // checked again before it is played.
  if (!game->isContinues() || !InCurrentMatchday(*game, match)) return 0;
  // Goes before the matchday because the sheets made there leave out players unfit for the
  // competition.
  Competition::UpdatePlayerStatus(*game->org, *User::team);
  Competition::OnBeginMatches(*game);
  SimulateMatchday(mode, *game, true, teamStrength);
  Ref<TeamMatchStats> own = match.GetTeamStats(*User::team);
  // Without stats for the user's side the shots on target count as 0.
  int xp = XP::GetMatchPoints(own ? own->onTarget : 0, match.GetUserTeamScore(), match.GetRivalTeamScore());
  // The experience and the ratings go in before the matchday is closed, so that one save
  // keeps them with the match.
  User::AddMatchXP(match, xp);
  Competition::UpdatePlayerAttributes(*User::team);
  Competition::CloseWeek(*game);
  game->Save();
  // The main competition is saved separately unless it is the one just saved.
  if (Ref<GameData> main = User::game1(); main && main.get() != game) main->Save();
  return xp;
}

void MatchEngine::SimulateMatch(MatchData& match, int userStrength) {
  Ref<TeamData> home = match.team1(), away = match.team2();
  if (!home || !away) return;
  for (TeamData* team : {home.get(), away.get()}) {
    // Create also puts the new sheet on the team, which is why home->info can be used below.
    TeamInfo& sheet = *TeamInfo::Create(*team, false, match.org());
    if (userStrength > 0 && team->IsUserTeam()) sheet.strength = userStrength;
    // Strength now reads the sheet, so this raises a strength below 1 to 1 and keeps the later
    // divisions and weights above zero.
    sheet.strength = Strength(*team);
  }
  // In a two-legged pairing the home side gets 5 percent more, on top of any userStrength: 800
  // becomes 840, while 980 would be 1029 and stops at 1000. It must be applied before the figures
  // are drawn.
  if (match.IsDoubleRound())
    home->info->strength = std::min(kMaxStrength, Round(static_cast<float>(home->info->strength) * 1.05f));
  TeamMatchInfo info1 = CreateMatchInfo(match.mode, *home, *away);
  TeamMatchInfo info2 = CreateMatchInfo(match.mode, *away, *home);
  match.stats1 = std::make_shared<TeamMatchStats>();
  match.stats2 = std::make_shared<TeamMatchStats>();
  BuildMatchStats(match, info1, info2);
  // A keeper's saves come from the other side's shots, so the infos are crossed here.
  BuildGoalkeeperStats(match, *home, info2);
  BuildGoalkeeperStats(match, *away, info1);
  BuildPlayersStats(match, *home, info1);
  BuildPlayersStats(match, *away, info2);
}

MatchEngine::TeamMatchInfo MatchEngine::CreateMatchInfo(GameMode mode, const TeamData& team,
                                                        const TeamData& rivalTeam) {
  TeamMatchInfo info;
  float s = static_cast<float>(Strength(team)), r = static_cast<float>(Strength(rivalTeam));
  float avg = (s + r) * 0.5f;
  if (mode == GameMode::Match || mode == GameMode::AttackAndDefend) {
    // Strength is scaled around the average of both sides, then filtered stage by stage. At 900
    // against 600 the average is 750, giving 18 trials, each won with probability 0.6: about 11
    // attempts, 6 or 7 shots, 4 on target and 2 goals. Each stage draws from the one before, so
    // goals cannot exceed shots on target.
    info.attempts = GetRandomAttempt(team, rivalTeam, Round(s * 15 / avg));
    info.shots = GetRandomAttempt(team, rivalTeam, info.attempts);
    info.onTarget = GetRandomAttempt(team, rivalTeam, info.shots);
    info.goals =
        std::min(GetRandomAttempt(team, rivalTeam, info.onTarget), mode == GameMode::Match ? kMaxGoals : AttackCount());
    // Passes, possession and cards stay 0 in this mode.
    if (mode == GameMode::AttackAndDefend) return info;
    info.passes = Round(static_cast<float>(Round(s * 65 / avg)) * platform::Random::Range(0.9f, 1.0f));
    info.passesComp = Round(platform::Random::Range(0.8f, 0.9f) * static_cast<float>(info.passes));
    info.possession = Round(static_cast<float>(Round(s * 50 / avg)) * platform::Random::Range(0.9f, 1.0f));
    // The index drawn is the number of cards: one yellow has weight 20 out of 60, and no red has
    // 100 out of 112.
    info.ycards = Utils::RandomResult({10, 20, 15, 10, 5});
    info.rcards = Utils::RandomResult({100, 10, 2});
  } else if (mode == GameMode::Penalties || mode == GameMode::FreeKicks) {
    // Every attempt counts as a shot here, and strength does not change how many there are.
    info.attempts = info.shots = ShootoutCount();
    info.onTarget = GetRandomAttempt(team, rivalTeam, info.shots);
    info.goals = GetRandomAttempt(team, rivalTeam, info.onTarget);
  }
  return info;
}

int MatchEngine::GetRandomAttempt(const TeamData& team, const TeamData& rivalTeam, int maxAttempt) {
  // Both weights are at least 1, so the draw is never between two zeros. A maxAttempt of 0 or less
  // gives 0.
  int s = Strength(team), r = Strength(rivalTeam), successes = 0;
  for (int i = 0; i < maxAttempt; ++i)
    if (Utils::RandomResult({s, r}) == 0) ++successes;
  return successes;
}

void MatchEngine::BuildMatchStats(MatchData& match, const TeamMatchInfo& info1, const TeamMatchInfo& info2) {
  // Shared by both sides, so the away goals also keep clear of the home goals' minutes.
  List<int> minutes;
  Ref<TeamData> home = match.team1(), away = match.team2();
  auto fill = [&](TeamMatchStats& stats, const Ref<TeamData>& team, const TeamMatchInfo& info) {
    stats.shots = info.shots;
    stats.onTarget = info.onTarget;
    stats.passes = info.passes;
    stats.passesComp = info.passesComp;
    stats.goals = team ? CreateGoalInfo(*team, info.goals, minutes) : List<Ref<GoalInfo>>{};
  };
  fill(*match.stats1, home, info1);
  fill(*match.stats2, away, info2);
  // The larger figure is kept and the other side gets the rest, so the two add up to 100: 54 and
  // 38 become 54 and 46. On equal figures the away side's is kept.
  if (info2.possession < info1.possession) {
    match.stats1->possession = info1.possession;
    match.stats2->possession = 100 - info1.possession;
  } else {
    match.stats2->possession = info2.possession;
    match.stats1->possession = 100 - info2.possession;
  }
}

void MatchEngine::BuildGoalkeeperStats(MatchData& match, const TeamData& team, const TeamMatchInfo& rivalInfo) {
  for (const PlayerSquadInfo& slot : Squad(team)) {
    if (slot.tactics.mainPos != MainPos::GK) continue;
    // Goals come from the simulated figures, before any golden goal. That goal adds one shot on
    // target and one goal, so the saves stay right.
    if (PlayerStats* stats = StatsFor(match, *slot.player))
      stats->saves += std::max(0, rivalInfo.onTarget - rivalInfo.goals);
    // Only the first goalkeeper slot is credited.
    return;
  }
}

void MatchEngine::BuildPlayersStats(MatchData& match, const TeamData& team, const TeamMatchInfo& info) {
  bool isUser = team.IsUserTeam();
  for (const PlayerSquadInfo& slot : Squad(team))
    if (PlayerStats* stats = StatsFor(match, *slot.player)) ++stats->apps;
  // Goals are read from the match, so BuildMatchStats must have run before.
  Ref<TeamMatchStats> own = match.GetTeamStats(team);
  if (own && !own->goals.empty()) {
    for (const Ref<GoalInfo>& goal : own->goals)
      if (Ref<PlayerData> scorer = FindSquadPlayer(team, goal->playerId))
        if (PlayerStats* stats = StatsFor(match, *scorer)) ++stats->goals;
    for (const Ref<PlayerData>& player : GetAssistPlayers(team, own->goals))
      if (PlayerStats* stats = StatsFor(match, *player)) ++stats->assists;
  }
  auto book = [&](const List<Ref<PlayerData>>& players, CardType card) {
    for (const Ref<PlayerData>& player : players) {
      PlayerStats* stats = StatsFor(match, *player);
      if (!stats) continue;
      // The user's players get their cards through AddCard; for other teams just the counters are
      // raised.
      if (isUser)
        stats->AddCard(card);
      else if (card == CardType::Red)
        ++stats->rcards;
      else
        ++stats->ycards;
    }
  };
  // Reds are drawn first and their players are exempt from the yellow draw, so a player gets at
  // most one card a match.
  List<Ref<PlayerData>> sentOff;
  if (info.rcards > 0) {
    sentOff = GetCardPlayers(team, info.rcards, {});
    book(sentOff, CardType::Red);
  }
  if (info.ycards > 0) book(GetCardPlayers(team, info.ycards, sentOff), CardType::Yellow);
}

List<Ref<GoalInfo>> MatchEngine::CreateGoalInfo(const TeamData& team, int score, List<int>& minutes) {
  List<Ref<GoalInfo>> goals;
  auto goalsBy = [&](const PlayerData& player) {
    return static_cast<int>(
        std::count_if(goals.begin(), goals.end(), [&](const Ref<GoalInfo>& g) { return g->playerId == player.id; }));
  };
  for (int i = 0; i < score; ++i) {
    Ref<PlayerData> scorer =
        DrawPlayer(team, kScorerRates, [&](const PlayerData& p) { return goalsBy(p) < kMaxGoalsByOne; });
    // A squad that cannot keep to the limit, or has no outfield slot, still credits every goal.
    if (!scorer) scorer = DrawPlayer(team, kScorerRates, [](const PlayerData&) { return true; });
    if (!scorer) scorer = AnySquadPlayer(team);
    auto goal = std::make_shared<GoalInfo>();
    goal->playerId = scorer ? scorer->id : 0;
    // Gives 5 to 94, which leaves the minutes from 95 on to golden goals.
    goal->minute = GetRandomMinute(5, 95, minutes);
    goal->action = Utils::RandomPercent(10) ? GoalAction::Penalty : GoalAction::None;
    // Recorded at once so that the next goal of either side avoids it.
    minutes.push_back(goal->minute);
    goals.push_back(goal);
  }
  std::stable_sort(goals.begin(), goals.end(),
                   [](const Ref<GoalInfo>& a, const Ref<GoalInfo>& b) { return a->minute < b->minute; });
  return goals;
}

List<Ref<PlayerData>> MatchEngine::GetAssistPlayers(const TeamData& team, const List<Ref<GoalInfo>>& goals) {
  float share = Utils::RandomFloat({0.4f, 0.5f, 0.6f, 0.7f});
  // With one goal, shares of 0.4 and 0.5 round to no assist, 0.6 and 0.7 to one.
  int target = Round(share * static_cast<float>(goals.size()));
  List<Ref<PlayerData>> assists;
  auto othersGoals = [&](const PlayerData& player) {
    return static_cast<int>(
        std::count_if(goals.begin(), goals.end(), [&](const Ref<GoalInfo>& g) { return g->playerId != player.id; }));
  };
  while (static_cast<int>(assists.size()) < target) {
    Ref<PlayerData> player = DrawPlayer(team, kAssistRates, [&](const PlayerData& p) {
      // Assists are not tied to particular goals, so this limit keeps them plausible: a player
      // with two of three goals can assist once, and one who scored them all cannot assist.
      return CountOf(assists, p) < std::min(othersGoals(p), kMaxAssistsByOne);
    });
    // Once nobody qualifies, no later draw could succeed, and the loop would not end without this.
    if (!player) break;
    assists.push_back(player);
  }
  return assists;
}

List<Ref<PlayerData>> MatchEngine::GetCardPlayers(const TeamData& team, int count,
                                                  std::span<const Ref<PlayerData>> exempts) {
  List<Ref<PlayerData>> booked;
  while (static_cast<int>(booked.size()) < count) {
    Ref<PlayerData> player = DrawPlayer(team, kBookedRates, [&](const PlayerData& p) {
      bool exempt =
          std::any_of(exempts.begin(), exempts.end(), [&](const Ref<PlayerData>& e) { return e.get() == &p; });
      return !exempt && CountOf(booked, p) == 0;
    });
    if (!player) break;
    booked.push_back(player);
  }
  return booked;
}

Ref<PlayerData> MatchEngine::SelectRandomPlayer(const TeamData& team, MainPos pos) {
  List<Ref<PlayerData>> players;
  for (const PlayerSquadInfo& slot : Squad(team))
    if (slot.tactics.mainPos == pos) players.push_back(slot.player);
  return players.empty() ? nullptr : Utils::RandomItem(players);
}

int MatchEngine::GetRandomMinute(int min, int max, const List<int>& excluding) {
  if (max <= min) return min;
  // Minutes from min - 1 to max: a taken one blocks itself and its neighbours.
  List<char> blocked(static_cast<std::size_t>(max - min + 2));
  // A goal at 20 blocks 19, 20 and 21; neighbours outside the range are skipped.
  for (int m : excluding)
    for (int n = m - 1; n <= m + 1; ++n)
      if (n >= min && n < max) blocked[static_cast<std::size_t>(n - min)] = 1;
  // The list is two entries longer than the range, so the count stops at max - min; the spare
  // entries would pass for free minutes.
  int free = static_cast<int>(std::count(blocked.begin(), blocked.begin() + (max - min), 0));
  if (free == 0) return platform::Random::Range(min, max);
  int pick = platform::Random::Range(0, free);
  // pick goes down on free minutes alone, so every free minute is equally likely.
  for (int m = min; m < max; ++m)
    if (!blocked[static_cast<std::size_t>(m - min)] && pick-- == 0) return m;
  return min;
}

void MatchEngine::ApplyGoldenGoal(MatchData& match) {
  Ref<TeamData> home = match.team1(), away = match.team2();
  if (!home || !away) return;
  // Both strengths come from the sheets of the match just simulated, so a home bonus or a
  // userStrength still counts.
  bool homeWins = Utils::RandomResult({Strength(*home), Strength(*away)}) == 0;
  AddGoldenGoal(match, homeWins ? *home : *away);
}

void MatchEngine::AddGoldenGoal(MatchData& match, const TeamData& team) {
  Ref<TeamMatchStats> stats = match.GetTeamStats(team);
  if (!stats) return;
  Ref<PlayerData> scorer = SelectRandomPlayer(team, MainPos::FW);
  if (!scorer) scorer = SelectRandomPlayer(team, MainPos::MF);
  if (!scorer) scorer = AnySquadPlayer(team);
  auto goal = std::make_shared<GoalInfo>();
  goal->playerId = scorer ? scorer->id : 0;
  // Later than any goal of CreateGoalInfo, so appending it keeps the list sorted by minute.
  goal->minute = platform::Random::Range(95, 121);
  goal->action = GoalAction::GoldenGoal;
  stats->goals.push_back(goal);
  // BuildPlayersStats has already run for this match, so the scorer's goal must be added here.
  if (scorer)
    if (PlayerStats* playerStats = StatsFor(match, *scorer)) ++playerStats->goals;
  // The goal was not among the simulated shots, so both counts grow with it.
  ++stats->shots;
  ++stats->onTarget;
}
