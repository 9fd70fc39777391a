#pragma once
#include <cstdint>

#include "data/GameData.h"
#include "data/GameInfo.h"
#include "data/MatchData.h"
#include "data/TeamData.h"
#include "foundation/Ref.h"

// The career in play, or the team of a quick game.
class User {
 public:
  static Ref<GameInfo> info;  // null in a quick game
  static Ref<TeamData> team;
  static List<Ref<GameData>> games;  // in id order
  static bool isQuickGame;

  // Start-up state again: no career, no team, not a quick game.
  static void Reset();

  // Makes the entry the career in play: its team file, then each of its competition files that
  // belongs to it. A missing or foreign team file leaves team null and no competitions.
  static void LoadGame(const Ref<GameInfo>& info);
  static void LoadQuickGame(const Ref<TeamData>& team);
  // Writes the user's team to Data + career id + "_td"; nothing in a quick game. A failure is
  // thrown to the caller.
  static void SaveTeamData();
  // The points go to the match's competition; a win raises the team's strength by xp / 15, a
  // draw by xp / 25, up to the main competition's cap.
  static void AddMatchXP(MatchData& match, int xp);

  static Ref<GameData> game1() { return GetGame(1); }
  static Ref<GameData> game2() { return GetGame(2); }
  static Ref<GameData> game3() { return GetGame(3); }
  static Ref<GameData> GetGame(std::int32_t id);
  static bool isGameContinues();
  static bool IsUserTeam(const TeamData& other) { return team && team->id == other.id; }
};
