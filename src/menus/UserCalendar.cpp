/*
 * Merges the user's matches from up to three competitions into one ordered list and finds the next
 * one to play. Nothing is cached: nextMatch rebuilds the list on each call, so it sees the current
 * played marks.
 */
#include "menus/UserCalendar.h"

#include "data/GameData.h"
#include "data/GameInfo.h"
#include "data/OrgData.h"
#include "data/User.h"

namespace {
// A cup match follows every third league match, a continental one every second.
constexpr int kCupEvery = 3;
constexpr int kContinentalEvery = 2;

// A null game gives an empty list, so a career without that competition needs no special case.
List<Ref<MatchData>> UserMatches(const Ref<GameData>& game) {
  List<Ref<MatchData>> list;
  if (game)
    for (const Ref<MatchData>& m : game->matches)
      if (m && m->IsUserMatch()) list.push_back(m);
  return list;
}
}  // namespace

List<Ref<MatchData>> UserCalendar::CreateMatchList() {
  List<Ref<MatchData>> league = UserMatches(User::game1()), cup = UserMatches(User::game2()),
                       continental = UserMatches(User::game3());
  List<Ref<MatchData>> all;
  Ref<OrgData> org = User::info ? User::info->org() : nullptr;
  if (!org || !org->isClubLeague()) {
    for (const auto* list : {&league, &cup, &continental}) all.insert(all.end(), list->begin(), list->end());
    return all;
  }
  // With 6 league (L), 2 cup (C) and 3 continental (K) matches the order is L1 L2 K1 L3 C1 L4 K2
  // L5 L6 C2 K3: when both fall due together, the cup goes first.
  std::size_t c = 0, k = 0;
  int sinceCup = 0, sinceContinental = 0;
  // After the league ends, each pass adds one cup and one continental match while they last.
  for (std::size_t s = 0; s < league.size() || c < cup.size() || k < continental.size(); ++s) {
    if (s < league.size()) all.push_back(league[s]);
    else sinceCup = kCupEvery, sinceContinental = kContinentalEvery;  // the league is over: the rest follow
    if (++sinceCup >= kCupEvery && c < cup.size()) {
      all.push_back(cup[c++]);
      sinceCup = 0;
    }
    if (++sinceContinental >= kContinentalEvery && k < continental.size()) {
      all.push_back(continental[k++]);
      sinceContinental = 0;
    }
  }
  return all;
}

Ref<MatchData> UserCalendar::nextMatch() {
  List<Ref<MatchData>> all = CreateMatchList();
  for (const Ref<MatchData>& m : all)
    if (!m->played) return m;
  return all.empty() ? nullptr : all.back();
}
