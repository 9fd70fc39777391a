#pragma once
#include <cstdint>
#include <span>

#include "data/GameData.h"
#include "data/GameMode.h"
#include "data/GoalInfo.h"
#include "data/MatchData.h"
#include "data/TeamData.h"
#include "data/TeamInfo.h"
#include "data/players/MainPos.h"
#include "data/players/PlayerData.h"
#include "foundation/Ref.h"

// Decides matches without playing them: attempts, shots and goals from the two strengths, then
// passes, possession and cards, then scorers, assist makers and booked players by the slots
// they fill. A knockout tie level after its last match gets a golden goal. Each side plays from
// its team sheet (TeamData::info, made afresh for every match); a team without one plays at its
// own strength with nobody on the pitch.
class MatchEngine {
 public:
  // What one side did in a simulated match.
  struct TeamMatchInfo {
    int attempts = 0;
    int shots = 0;
    int onTarget = 0;
    int goals = 0;
    int passes = 0;
    int passesComp = 0;
    int possession = 0;
    int ycards = 0;
    int rcards = 0;
  };
  // The matchday: the bookkeeping before it, every match of the competition's current week but
  // the user's (unless simulateUserMatch), and the bookkeeping after, which saves. A
  // userStrength above 0 is what the user's side plays with instead of its own strength; the
  // team record keeps its own.
  static void SimulateNextMatches(GameMode mode, GameData& game, bool simulateUserMatch, int userStrength = 0);
  // The matches of the matchday alone, without the bookkeeping around them.
  static void SimulateMatchday(GameMode mode, GameData& game, bool simulateUserMatch, int userStrength = 0);
  // The user's next match and the rest of its matchday simulated with the user's side at
  // teamStrength: countdowns, the matchday, the match's experience and the strength it brings,
  // the rating update, the matchday's close, and the save of the match's competition and of
  // the main one. Returns the experience.
  static int SimulateUserMatch(GameMode mode, MatchData& match, int teamStrength);

  // One match, in the mode already set on it, after both sides got new sheets without kits
  // (players unfit for the match's competition sitting out); the user's side at userStrength
  // when above 0.
  static void SimulateMatch(MatchData& match, int userStrength = 0);
  static TeamMatchInfo CreateMatchInfo(GameMode mode, const TeamData& team, const TeamData& rivalTeam);
  // Successes out of maxAttempt trials, each won with probability s / (s + r).
  static int GetRandomAttempt(const TeamData& team, const TeamData& rivalTeam, int maxAttempt);

  static void BuildMatchStats(MatchData& match, const TeamMatchInfo& info1, const TeamMatchInfo& info2);
  static void BuildGoalkeeperStats(MatchData& match, const TeamData& team, const TeamMatchInfo& rivalInfo);
  static void BuildPlayersStats(MatchData& match, const TeamData& team, const TeamMatchInfo& info);

  // score goals, scorers drawn by slot position (at most 3 goals each while others can score),
  // minutes apart from every minute already used in the match, sorted by minute.
  static List<Ref<GoalInfo>> CreateGoalInfo(const TeamData& team, int score, List<int>& minutes);
  // A share of the goals get an assist maker; nobody assists more than twice, nor more often
  // than the others scored.
  static List<Ref<PlayerData>> GetAssistPlayers(const TeamData& team, const List<Ref<GoalInfo>>& goals);
  // count distinct booked players other than the exempts; fewer when the squad has no more.
  static List<Ref<PlayerData>> GetCardPlayers(const TeamData& team, int count,
                                              std::span<const Ref<PlayerData>> exempts);
  // A squad player on a slot of that position, or null.
  static Ref<PlayerData> SelectRandomPlayer(const TeamData& team, MainPos pos);
  // A minute in [min, max) that neither is nor neighbours a minute of excluding; any minute of
  // the range when every one is taken.
  static int GetRandomMinute(int min, int max, const List<int>& excluding);

  // The winner drawn by the two strengths scores between minutes 95 and 120.
  static void ApplyGoldenGoal(MatchData& match);
  static void AddGoldenGoal(MatchData& match, const TeamData& team);
};
