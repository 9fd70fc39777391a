/*
 * Verifies the rules of a running career around each step that changes it. Before records the
 * user's bans, injuries and match counts, and After compares the new state with that record,
 * checks tables, fixtures and knockout progress, and at intervals reloads the career from its
 * files. The two have to be called in pairs, so a loop that offers only a callback after each step
 * must call After and then Before for the next one. Failures are reported through the test
 * framework and nothing is returned.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "competitions/Rank.h"
#include "data/PhaseExt.h"
#include "data/SavedGames.h"
#include "data/User.h"
#include "foundation/Records.h"

// What must hold of a running career after every matchday and every season.
class CareerChecks {
 public:
  // Before a step: the bans of the user's players, to see them count down.
  void Before() {
    _bans.clear();
    _injuries.clear();
    _played = PlayedCount();
    _userPlayed = UserPlayed();
    for (const Ref<GameData>& game : User::games)
      for (const Ref<PlayerData>& p : User::team->players) {
        // A player without statistics for a competition gets no entry, and the countdown check
        // then skips him there.
        if (Ref<PlayerStats> s = p->GetStats(*game->org))
          _bans[{p->id, game->org->id}] = {s->suspended, s->suspensionTime, s->ycards + s->rcards};
        // An injury belongs to the player, not to a competition, so each pass of the outer loop
        // writes the same value.
        if (p->injured) _injuries[p->id] = p->recoveryTime;
      }
  }

  // After a step: tables, fixtures, phases and bans, then the career reloaded from its files
  // must be what is in memory: after the first step, so that a season cut short (a side out
  // of its play-off) is reloaded too, and every reloadEvery steps.
  void After() {
    for (const Ref<GameData>& game : User::games) {
      if (game->org->isLeague())
        CheckLeague(*game);
      else
        CheckTournament(*game);
    }
    // Must run before Reload, which loads the career anew, while the recorded values still
    // describe the step just taken.
    CheckCountdowns();
    // With reloadEvery at 5 this reloads after steps 1, 5, 10 and so on. It is a divisor, so it
    // must not be 0.
    if (++_steps % reloadEvery == 0 || _steps == 1) Reload();
  }

  // Every pair of a league meets twice, once at each home; every tie has its legs.
  static void CheckFixtures(const GameData& game) {
    if (game.org->isLeague()) {
      std::set<std::pair<int, int>> pairs;
      // The pair is ordered, home side first, so both meetings are distinct and a repeated one
      // makes insert report false.
      for (const Ref<MatchData>& m : game.matches) EXPECT_TRUE(pairs.insert({m->team1Id, m->team2Id}).second);
      std::size_t n = game.teams.size();
      // Twenty teams, for example, need 20 * 19 = 380 ordered pairs; together with the uniqueness
      // check this leaves no pairing out.
      EXPECT_EQ(pairs.size(), n * (n - 1)) << game.org->code;
      return;
    }
    std::map<std::pair<Phase, int>, List<Ref<MatchData>>> ties;
    for (const Ref<MatchData>& m : game.matches)
      if (m->phase != Phase::Groups) ties[{m->phase, m->num}].push_back(m);
    for (const auto& [key, legs] : ties) {
      bool twice = game.IsDoubleRound(key.first);
      // Has to be fatal, because the checks below index both legs.
      ASSERT_EQ(legs.size(), twice ? 2u : 1u) << game.org->code << " " << ToString(key.first) << " tie " << key.second;
      if (twice) {
        EXPECT_EQ(legs[0]->team1Id, legs[1]->team2Id);
        // Legs keep the order they have in game.matches, so the first leg has to be stored ahead
        // of the second.
        EXPECT_EQ(legs[0]->week, 1);
        EXPECT_EQ(legs[1]->week, 2);
      }
    }
  }

  // A finished competition has one winner: the top of a league, the winner of a final.
  static void CheckWinner(GameData& game) {
    if (!game.isCompleted) return;
    if (game.org->isLeague()) {
      List<RankInfo> table = Rank::GetRanks(true, game.teams, game.matches);
      // Counting the ranks stored on the teams catches a shared first place, and the check after
      // it ties the stored rank to the computed table.
      int top = static_cast<int>(
          std::count_if(game.teams.begin(), game.teams.end(), [](const Ref<TeamData>& t) { return t->rank == 1; }));
      EXPECT_EQ(top, 1) << game.org->code;
      EXPECT_EQ(table[0].team->rank, 1);
      return;
    }
    List<Ref<MatchData>> final = game.GetMatches(Phase::Final, 1);
    ASSERT_EQ(final.size(), 1u) << game.org->code;
    EXPECT_TRUE(final[0]->played);
    EXPECT_NE(final[0]->GetTeam1Score(), final[0]->GetTeam2Score()) << "a final is never level";
  }

  int reloadEvery = 1;  // steps between two reloads from the files
  int reloads = 0;
  int matchdays = 0;

 private:
  struct Ban {
    bool suspended;
    int time, cards;
  };

  // The user's played matches by competition id.
  static std::map<int, int> UserPlayed() {
    std::map<int, int> played;
    for (const Ref<GameData>& game : User::games)
      for (const Ref<MatchData>& m : game->matches) played[game->id] += m->played && m->IsUserMatch();
    return played;
  }

  static int PlayedCount() {
    int n = 0;
    for (const Ref<GameData>& game : User::games)
      for (const Ref<MatchData>& m : game->matches) n += m->played;
    return n;
  }

  // Checks each row by itself and against the row above, then balances the whole table against the
  // matches it was built from.
  static void CheckTable(const List<RankInfo>& table, const List<Ref<MatchData>>& matches) {
    int points = 0, expected = 0, gf = 0, ga = 0, played = 0, playedMatches = 0;
    for (const Ref<MatchData>& m : matches)
      if (m->played) {
        ++playedMatches;
        // A draw hands out 2 points in total and a win 3, so two wins and a draw must add up to 8.
        expected += m->GetTeam1Score() == m->GetTeam2Score() ? 2 : 3;
      }
    for (std::size_t i = 0; i < table.size(); ++i) {
      const RankInfo& row = table[i];
      EXPECT_EQ(row.points, 3 * row.won + row.drawn);
      EXPECT_EQ(row.played, row.won + row.drawn + row.lost);
      EXPECT_EQ(row.gd, row.gf - row.ga);
      EXPECT_EQ(row.rank, static_cast<int>(i) + 1);
      // The table's own order, read from the numbers: points, then goal difference, then goals.
      if (i > 0) {
        const RankInfo& above = table[i - 1];
        // Tuples compare by the first differing value: 10 points with goal difference 4 may not
        // stand above 10 points with 5, while fully level rows pass in either order.
        EXPECT_GE(std::tie(above.points, above.gd, above.gf), std::tie(row.points, row.gd, row.gf))
            << "rows " << i << " and " << i + 1 << " out of order";
      }
      points += row.points;
      gf += row.gf;
      ga += row.ga;
      played += row.played;
    }
    if (playedMatches == 0) return;
    EXPECT_EQ(points, expected);
    // Each goal is scored by one row and conceded by another, and each match appears in two rows,
    // hence the factor 2 below.
    EXPECT_EQ(gf, ga);
    EXPECT_EQ(played, 2 * playedMatches);
  }

  void CheckLeague(GameData& game) {
    CheckTable(Rank::GetRanks(true, game.teams, game.matches), game.matches);
    EXPECT_GE(game.week, 1);
    EXPECT_LE(game.week, game.weekCount);
    CheckWinner(game);
  }

  void CheckTournament(GameData& game) {
    // The group draw is still to come, so there are no fixtures to judge yet.
    if (game.createGroups) return;
    std::map<int, List<Ref<MatchData>>> groups;
    for (const Ref<MatchData>& m : game.matches)
      if (m->phase == Phase::Groups) groups[m->groupId].push_back(m);
    if (!groups.empty()) {
      EXPECT_TRUE(groups.size() == 4 || groups.size() == 6 || groups.size() == 8)
          << game.org->code << " " << groups.size();
      for (const auto& [id, matches] : groups) {
        List<RankInfo> table = Rank::GetRanks(true, matches);
        EXPECT_EQ(table.size(), 4u) << game.org->code << " group " << id;
        CheckTable(table, matches);
      }
    }
    CheckFixtures(game);
    CheckQualifiers(game);
    CheckWinner(game);
  }

  // The winners of every finished knockout phase are the teams of the next one.
  static void CheckQualifiers(GameData& game) {
    // Relies on the knockout phases being consecutive enum values in playing order, since the next
    // phase is found by adding 1.
    for (int p = static_cast<int>(Phase::RoundOf32); p < static_cast<int>(Phase::Final); ++p) {
      auto phase = static_cast<Phase>(p), next = static_cast<Phase>(p + 1);
      List<Ref<MatchData>> nextMatches;
      for (const Ref<MatchData>& m : game.matches)
        if (m->phase == next) nextMatches.push_back(m);
      List<Ref<MatchData>> firsts = game.GetPhaseMatches(phase, 1);
      // Without matches in the next phase its entrants are not known yet, and a competition may
      // also start later than this phase.
      if (nextMatches.empty() || firsts.empty()) continue;
      std::set<int> winners, entrants;
      for (const Ref<MatchData>& first : firsts) {
        // The tie's number fetches all its legs, which are ranked as one small table, so the first
        // row is the winner over both legs.
        List<RankInfo> tie = Rank::GetRanks(true, game.GetMatches(phase, first->num));
        ASSERT_GE(tie.size(), 2u);
        EXPECT_FALSE(tie[0].Equals(tie[1])) << "a finished tie has a winner";
        winners.insert(tie[0].team->id);
      }
      for (const Ref<MatchData>& m : nextMatches) {
        entrants.insert(m->team1Id);
        entrants.insert(m->team2Id);
      }
      // Comparing sets catches both a loser who went through and a winner who was left out.
      EXPECT_EQ(entrants, winners) << game.org->code << " " << ToString(next);
    }
  }

  void CheckCountdowns() {
    // A step that only made a draw plays no match, so no ban or injury may be expected to move.
    if (PlayedCount() == _played) return;
    ++matchdays;
    std::map<int, int> played = UserPlayed();
    bool userMatchday = false;
    for (const Ref<GameData>& game : User::games) {
      // Decided per competition: a league match of the user's side must not shorten a ban in the
      // cup.
      bool ownMatchday = played[game->id] > _userPlayed[game->id];
      userMatchday |= ownMatchday;
      for (const Ref<PlayerData>& p : User::team->players) {
        Ref<PlayerStats> s = p->GetStats(*game->org);
        auto before = _bans.find({p->id, game->org->id});
        if (!s || before == _bans.end()) continue;
        // The flag, the remaining time and the card type describe the same ban and must agree.
        EXPECT_EQ(s->suspended, s->suspensionTime > 0);
        EXPECT_EQ(s->suspended, s->cardSuspension != CardType::None);
        EXPECT_LE(s->suspensionTime, 2);
        const Ban& b = before->second;
        // Yellow and red cards are summed, so a total going from 3 to 4 means a card in this step.
        bool newCard = s->ycards + s->rcards > b.cards;
        // A new card may start or change a ban, so the countdown can't be predicted from the old
        // time; without an earlier ban there is nothing to count down.
        if (!b.suspended || newCard) {
          if (s->suspended && !b.suspended) {
            EXPECT_TRUE(newCard) << "a ban needs a card";
          }
          continue;
        }
        // On the competition's own matchday a time of 2 becomes 1 and the ban goes on, while 1
        // ends it; on other matchdays it stays as it was.
        if (!ownMatchday)
          EXPECT_EQ(s->suspensionTime, b.time) << "a ban counts only its competition's matchdays";
        else if (b.time <= 1)
          EXPECT_FALSE(s->suspended) << "the ban is over";
        else
          EXPECT_EQ(s->suspensionTime, b.time - 1) << "a ban counts down by one matchday";
      }
    }
    // Injuries heal with a match of the user's side in whichever competition: a recovery time of 3
    // becomes 2, and 1 leaves the player fit.
    if (!userMatchday) return;
    for (const Ref<PlayerData>& p : User::team->players)
      if (auto it = _injuries.find(p->id); it != _injuries.end()) {
        if (it->second <= 1)
          EXPECT_FALSE(p->injured);
        else
          EXPECT_EQ(p->recoveryTime, it->second - 1);
      }
  }

  // The career reloaded from its files is the career in memory.
  void Reload() {
    std::string gameId = User::info->gameId;
    // The bytes are taken before the reset, as the loaded objects replace those in User and could
    // otherwise only be compared with themselves.
    std::vector<std::uint8_t> entry = Records::Write(*User::info), team = Records::Write(*User::team);
    std::map<int, std::vector<std::uint8_t>> games;
    for (const Ref<GameData>& game : User::games) games[game->id] = Records::Write(*game);
    SavedGames::Reset();
    SavedGames::Initialize();
    Ref<GameInfo> info;
    // The entry is found by id because the list was rebuilt and the earlier info object is no part
    // of it.
    for (const Ref<GameInfo>& g : SavedGames::_data->games)
      if (g->gameId == gameId) info = g;
    ASSERT_TRUE(info);
    EXPECT_EQ(Records::Write(*info), entry);
    User::LoadGame(info);
    ASSERT_TRUE(User::team);
    EXPECT_EQ(Records::Write(*User::team), team);
    ASSERT_EQ(User::games.size(), games.size());
    // The sizes already match, and an unknown id would look up an empty byte list and fail, so
    // each competition needs its counterpart.
    for (const Ref<GameData>& game : User::games)
      EXPECT_EQ(Records::Write(*game), games[game->id]) << "competition " << game->id;
    ++reloads;
  }

  // Keyed by player id and competition id, since one player can be banned in several competitions
  // at once.
  std::map<std::pair<int, int>, Ban> _bans;
  std::map<int, int> _injuries;
  std::map<int, int> _userPlayed;
  int _played = 0;
  int _steps = 0;
};
