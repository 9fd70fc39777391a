/*
 * Turns a list of teams into matches with week numbers, for a single match, a knockout tie, a
 * round robin or a group stage. GenerateFixture works on bare slot numbers and involves no chance;
 * CreateMatches draws which team sits in which slot and turns the slot pairs into matches. For a
 * group stage the teams are first drawn into groups of four, then each group goes through
 * CreateMatches on its own. Matches are returned, not added to the game, while the group draws
 * write groupId into the team objects shared with the caller.
 */
#include "competitions/FixtureGenerator.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/Random.h"

namespace {
constexpr int kGroupSize = 4;

// The result serves as an index into a list of count items, so count must be at least 1.
int Draw(int count) { return platform::Random::Range(0, count); }

// Takes the item out of the list, so repeated draws never give it twice; the rest keep their
// order. The index must lie within the list.
template <class T>
T TakeAt(List<T>& items, std::size_t index) {
  T item = std::move(items[index]);
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
  return item;
}

Ref<MatchData> NewMatch(GameData& game, std::int32_t id, Phase phase, std::int32_t groupId) {
  auto match = std::make_shared<MatchData>();
  match->id = id;
  match->num = 1;
  match->week = 1;
  match->groupId = groupId;
  match->phase = phase;
  match->mode = GameMode::None;
  match->played = false;
  match->stats1 = std::make_shared<TeamMatchStats>();
  match->stats2 = std::make_shared<TeamMatchStats>();
  // The match keeps only the game's address and does not own it.
  match->game = &game;
  return match;
}

// Every team in list order takes a slot drawn from those still free.
List<FixtureGenerator::TeamInfo> AssignSlots(const List<Ref<TeamData>>& teams) {
  List<std::int32_t> pool;
  for (std::size_t i = 0; i < teams.size(); ++i) pool.push_back(static_cast<std::int32_t>(i));
  List<FixtureGenerator::TeamInfo> infos;
  for (const Ref<TeamData>& team : teams) {
    std::int32_t slot = TakeAt(pool, static_cast<std::size_t>(Draw(static_cast<int>(pool.size()))));
    infos.push_back({team->id, slot});
  }
  return infos;
}

// Makes the team that compares first the home team, whatever side the fixture gave it. If either
// id is not among the teams, the sides stay as they are.
void OrderByName(MatchData& match, const List<Ref<TeamData>>& teams) {
  auto find = [&](std::int32_t id) -> Ref<TeamData> {
    for (const Ref<TeamData>& t : teams)
      if (t->id == id) return t;
    return nullptr;
  };
  Ref<TeamData> home = find(match.team1Id), away = find(match.team2Id);
  if (home && away && away->CompareTo(*home) < 0) std::swap(match.team1Id, match.team2Id);
  match.DataChanged();
}

// Whether groups of four can take the pool's teams without two of one country in a group:
// first the current group's free places, from the most frequent countries it lacks, then
// emptyGroups empty groups; teams that no group can take may stay out.
bool CanComplete(const List<Ref<TeamData>>& pool, const Group& group, int emptyGroups) {
  std::map<std::string, int> counts;
  for (const Ref<TeamData>& team : pool) ++counts[team->country];
  int places = kGroupSize - static_cast<int>(group.teams.size());
  List<std::string> taken;
  for (int i = 0; i < places; ++i) {
    auto best = counts.end();
    for (auto it = counts.begin(); it != counts.end(); ++it) {
      bool usable = it->second > 0 && !group.HasCountry(it->first) &&
                    std::find(taken.begin(), taken.end(), it->first) == taken.end();
      if (usable && (best == counts.end() || it->second > best->second)) best = it;
    }
    if (best == counts.end()) return false;
    --best->second;
    taken.push_back(best->first);
  }
  int spare = static_cast<int>(pool.size()) - places - kGroupSize * emptyGroups;
  int over = 0;
  // A country fits at most once into each empty group; its teams beyond that must be among the
  // spare ones.
  for (const auto& entry : counts) over += std::max(0, entry.second - emptyGroups);
  return over <= std::max(spare, 0);
}

// The pool's teams that the group can take now: of a country new to the group and, when some
// of them allow it, leaving a pool that the later groups can take without a clash. Only when
// no team is of a new country may two of one country meet.
List<std::size_t> ClubCandidates(const List<Ref<TeamData>>& pool, const Group& group, int laterGroups) {
  List<std::size_t> fresh, safe;
  for (std::size_t i = 0; i < pool.size(); ++i)
    if (!group.HasCountry(pool[i]->country)) fresh.push_back(i);
  if (fresh.empty()) {
    for (std::size_t i = 0; i < pool.size(); ++i) fresh.push_back(i);
    return fresh;
  }
  for (std::size_t i : fresh) {
    List<Ref<TeamData>> rest = pool;
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
    Group next = group;
    next.teams.push_back(pool[i]);
    // A group still short of four is tested with its own free places. Once it is full, the next
    // group becomes the one being filled, hence Group(0) and one empty group fewer; after the last
    // group there is nothing left to protect.
    bool ok = static_cast<int>(next.teams.size()) < kGroupSize ? CanComplete(rest, next, laterGroups)
              : laterGroups == 0                               ? true
                                                               : CanComplete(rest, Group(0), laterGroups - 1);
    if (ok) safe.push_back(i);
  }
  return safe.empty() ? fresh : safe;
}

void SortByName(List<Ref<TeamData>>& teams) {
  std::stable_sort(teams.begin(), teams.end(),
                   [](const Ref<TeamData>& a, const Ref<TeamData>& b) { return a->CompareTo(*b) < 0; });
}
}  // namespace

Ref<MatchData> FixtureGenerator::CreateMatch(GameData& game, const TeamData& homeTeam, const TeamData& awayTeam) {
  Ref<MatchData> match = NewMatch(game, 1, Phase::None, 0);
  match->team1Id = homeTeam.id;
  match->team2Id = awayTeam.id;
  return match;
}

// Ids count from 1 within each call, so they are unique only among the matches returned together.
List<Ref<MatchData>> FixtureGenerator::CreateMatches(GameData& game, const List<Ref<TeamData>>& teams, bool isFullMatch,
                                                     bool isDoubleRound, Phase phase, std::int32_t groupId) {
  List<TeamInfo> slots = AssignSlots(teams);
  auto teamOf = [&](std::int32_t num) {
    for (const TeamInfo& info : slots)
      if (info.num == num) return info.id;
    return 0;
  };
  List<Ref<MatchData>> matches;
  for (MatchInfo info : GenerateFixture(static_cast<int>(teams.size()), isFullMatch, isDoubleRound)) {
    info.homeTeamId = teamOf(info.homeTeamNum);
    info.awayTeamId = teamOf(info.awayTeamNum);
    Ref<MatchData> match = NewMatch(game, static_cast<std::int32_t>(matches.size()) + 1, phase, groupId);
    match->num = info.num;
    match->week = info.week;
    match->team1Id = info.homeTeamId;
    match->team2Id = info.awayTeamId;
    // Only for single rounds: in a double round this would give both legs the same home team.
    if (!isDoubleRound) OrderByName(*match, teams);
    matches.push_back(match);
  }
  return matches;
}

List<Ref<MatchData>> FixtureGenerator::CreateRoundMatches(GameData& game, const Ref<TeamData>& team1,
                                                          const Ref<TeamData>& team2, Phase phase,
                                                          std::int32_t matchNum) {
  List<Ref<MatchData>> matches = CreateMatches(game, {team1, team2}, false, game.IsDoubleRound(phase), phase, 0);
  // Both legs of a tie carry the same number; their weeks, 1 and 2, tell them apart.
  for (const Ref<MatchData>& match : matches) match->num = matchNum;
  return matches;
}

List<Ref<MatchData>> FixtureGenerator::CreateGroupMatches(GameData& game, const List<Ref<TeamData>>& teams) {
  // A game without an organisation is drawn by the club rules.
  bool national = game.org && game.org->isNational();
  List<Group> groups = national ? CreateGroupsByNational(teams) : CreateGroupsByClub(teams);
  List<Ref<MatchData>> matches;
  for (const Group& group : groups) {
    List<Ref<MatchData>> round =
        CreateMatches(game, group.teams, true, game.IsDoubleRound(Phase::Groups), Phase::Groups, group.id);
    matches.insert(matches.end(), round.begin(), round.end());
  }
  return matches;
}

// Each round pairs the first slot with the last, the second with the last but one, and so on. With
// four teams the full round gives 0-3 and 1-2, then 2-0 and 1-3, then 0-1 and 2-3, so everyone
// meets once. Without isFullMatch only the first round is made, and the middle slot of an odd
// count gets no match.
List<FixtureGenerator::MatchInfo> FixtureGenerator::GenerateFixture(int teamCount, bool isFullMatch,
                                                                    bool isDoubleRound) {
  List<MatchInfo> matches;
  if (teamCount < 2) return matches;
  // A round robin of an odd number of teams gets a slot without a team: its rival rests.
  int size = isFullMatch && teamCount % 2 == 1 ? teamCount + 1 : teamCount;
  List<std::int32_t> order;
  for (int i = 0; i < size; ++i) order.push_back(i);
  int rounds = isFullMatch ? size - 1 : 1;
  for (int r = 0; r < rounds; ++r) {
    for (int j = 0; j < size / 2; ++j) {
      std::int32_t a = order[static_cast<std::size_t>(j)], b = order[static_cast<std::size_t>(size - 1 - j)];
      if (a >= teamCount || b >= teamCount) continue;
      // Sides alternate by round, otherwise slot 0, which always stands first, would be at home
      // every week.
      bool firstHome = r % 2 == 0;
      matches.push_back({j + 1, r + 1, firstHome ? a : b, firstHome ? b : a, 0, 0});
    }
    // The first slot stays put, the last moves up to second place and the others shift back by
    // one: 0 1 2 3 becomes 0 3 1 2.
    List<std::int32_t> next = {order.front(), order.back()};
    next.insert(next.end(), order.begin() + 1, order.end() - 1);
    order = std::move(next);
  }
  if (isDoubleRound) {
    // The size is fixed before the loop because the loop itself appends. Return legs follow in the
    // same order with sides swapped: with four teams, 0-3 of week 1 comes back as 3-0 in week 4.
    std::size_t firstHalf = matches.size();
    for (std::size_t i = 0; i < firstHalf; ++i) {
      MatchInfo back = matches[i];
      back.week += rounds;
      std::swap(back.homeTeamNum, back.awayTeamNum);
      matches.push_back(back);
    }
  }
  return matches;
}

// Fills one group completely before starting the next. Teams beyond a multiple of four are left
// out and keep their old groupId: of 18 teams, 16 are placed in 4 groups.
List<Group> FixtureGenerator::CreateGroupsByClub(const List<Ref<TeamData>>& teams) {
  List<Ref<TeamData>> pool = teams;
  int count = static_cast<int>(teams.size()) / kGroupSize;
  List<Group> groups;
  for (int id = 1; id <= count; ++id) {
    Group group(id);
    while (static_cast<int>(group.teams.size()) < kGroupSize) {
      List<std::size_t> candidates = ClubCandidates(pool, group, count - id);
      Ref<TeamData> team =
          TakeAt(pool, candidates[static_cast<std::size_t>(Draw(static_cast<int>(candidates.size())))]);
      team->groupId = id;
      group.teams.push_back(team);
    }
    SortByName(group.teams);
    groups.push_back(std::move(group));
  }
  return groups;
}

// The strongest teams, one for each group, are seeds: with 32 teams the top 8 go to different
// groups. The other places are drawn freely, with no regard to strength. Equal strengths keep
// their list order, which can decide who is a seed.
List<Group> FixtureGenerator::CreateGroupsByNational(const List<Ref<TeamData>>& teams) {
  List<Group> groups;
  int count = static_cast<int>(teams.size()) / kGroupSize;
  if (count == 0) return groups;
  List<Ref<TeamData>> pool = teams;
  std::stable_sort(pool.begin(), pool.end(),
                   [](const Ref<TeamData>& a, const Ref<TeamData>& b) { return a->strength > b->strength; });
  List<Ref<TeamData>> seeds(pool.begin(), pool.begin() + count);
  pool.erase(pool.begin(), pool.begin() + count);
  for (int id = 1; id <= count; ++id) {
    Group group(id);
    group.teams.push_back(TakeAt(seeds, static_cast<std::size_t>(Draw(static_cast<int>(seeds.size())))));
    while (static_cast<int>(group.teams.size()) < kGroupSize)
      group.teams.push_back(TakeAt(pool, static_cast<std::size_t>(Draw(static_cast<int>(pool.size())))));
    for (const Ref<TeamData>& team : group.teams) team->groupId = id;
    // Sorting comes after the draw is done, so a team's place in the list no longer shows whether
    // it was the seed.
    SortByName(group.teams);
    groups.push_back(std::move(group));
  }
  return groups;
}
