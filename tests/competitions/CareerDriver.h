#pragma once
#include <functional>

#include "competitions/Competition.h"
#include "competitions/MatchEngine.h"
#include "data/SavedGames.h"
#include "data/User.h"
#include "data/players/PlayerData.h"

// Plays a career headless as the hub would: draws first, then the next match of the user's
// calendar, every match (the user's too) decided by the simulator.
class CareerDriver {
 public:
  // A new career of the shipped team in org, as the career wizard starts it.
  static Ref<GameInfo> Start(const Ref<OrgData>& org, std::int32_t teamId) {
    Ref<TeamData> shipped = TeamData::GetTeam(teamId);
    Ref<GameInfo> info = SavedGames::NewGame(*org, *shipped);
    info->team()->players = PlayerData::GetPlayers(*info->team(), 28, 2);
    Competition::CreateGame(info);
    return info;
  }

  // The user's calendar: in a club career league, cup and continental matches interleaved (a
  // cup match after every third league match, a continental one after every second), else one
  // competition after the other.
  static List<Ref<MatchData>> Calendar() {
    auto own = [](const Ref<GameData>& game) {
      List<Ref<MatchData>> list;
      if (game)
        for (const Ref<MatchData>& m : game->matches)
          if (m->IsUserMatch()) list.push_back(m);
      return list;
    };
    List<Ref<MatchData>> league = own(User::game1()), cup = own(User::game2()), cont = own(User::game3());
    List<Ref<MatchData>> all;
    Ref<OrgData> org = User::info ? User::info->org() : nullptr;
    if (!org || !org->isClubLeague()) {
      for (const auto* list : {&league, &cup, &cont}) all.insert(all.end(), list->begin(), list->end());
      return all;
    }
    std::size_t c = 0, k = 0;
    int cupCounter = 0, contCounter = 0;
    for (std::size_t s = 0; s < 100; ++s) {
      if (s < league.size()) all.push_back(league[s]);
      if (++cupCounter > 2 && c < cup.size()) {
        all.push_back(cup[c++]);
        cupCounter = 0;
      }
      if (++contCounter >= 2 && k < cont.size()) {
        all.push_back(cont[k++]);
        contCounter = 0;
      }
    }
    return all;
  }

  static Ref<MatchData> NextMatch() {
    for (const Ref<MatchData>& m : Calendar())
      if (!m->played) return m;
    return nullptr;
  }

  // One step of the hub: the draw of a competition waiting for it, or the user's next match;
  // a competition that goes on without a match of the user plays its matchday alone. False once
  // nothing continues.
  static bool Step(int userStrength = 0) {
    for (const Ref<GameData>& game : User::games)
      if (game->createGroups) {
        Competition::StartGroups(*game);
        return true;
      }
    if (!User::isGameContinues()) return false;
    Ref<MatchData> match = NextMatch();
    if (match && match->game->isContinues()) {
      MatchEngine::SimulateUserMatch(GameMode::Match, *match, userStrength > 0 ? userStrength : User::team->strength);
      return true;
    }
    for (const Ref<GameData>& game : User::games)
      if (game->isContinues()) {
        MatchEngine::SimulateNextMatches(GameMode::Match, *game, false);
        return true;
      }
    return false;
  }

  // Steps until nothing continues, calling check after every step; false if it never ends.
  static bool PlaySeason(const std::function<void()>& check, int userStrength = 0, int maxSteps = 400) {
    for (int i = 0; i < maxSteps; ++i) {
      if (!Step(userStrength)) return true;
      if (check) check();
    }
    return false;
  }
};
