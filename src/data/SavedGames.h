#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "data/GameInfoList.h"
#include "data/OrgData.h"
#include "data/TeamData.h"
#include "data/TeamType.h"
#include "foundation/Ref.h"

// The saved-careers list and the files of each career: Data + id + "_td" (the user's team) and
// Data + id + "_g" + 1 to 3 (its competitions).
class SavedGames {
 public:
  static Ref<GameInfoList> _data;

  // Loads the list, leaving out entries whose career id is not one; a missing list is made
  // empty for this device and saved, an unreadable one is kept aside first.
  static void Initialize();
  // Start-up state again: no list read.
  static void Reset() { _data = nullptr; }
  static void Save();
  // The last group of a new GUID's text: 12 lower-case hexadecimal digits.
  static std::string GenerateGameId();
  // Exactly 12 lower-case hexadecimal digits: the only ids that go into file names.
  static bool IsValidGameId(std::string_view gameId);
  static std::string TeamFileName(const GameInfo& game) { return game.gameId + "_td"; }
  static std::string GameFileName(const std::string& gameId, std::int32_t id) { return gameId + "_g" + std::to_string(id); }

  // A new entry with a new id, appended; the list is written with the career's first save.
  static Ref<GameInfo> NewGame(const OrgData& org, const TeamData& team);
  // Reuses the entry for a new start of its career. Its old files stay until the new start's
  // competitions are all saved, so that a failure in between loses nothing.
  static void OverwriteGame(GameInfo& game, const OrgData& org, const TeamData& team);
  // Deletes the career's files, ignoring failures; with removeFromList the entry leaves the
  // list, which is saved before any file goes.
  static void DeleteGame(const Ref<GameInfo>& game, bool removeFromList);
  // A club league: the first career in a club league of the same country, whatever its team;
  // otherwise the first with this organisation and team. Null when none.
  static Ref<GameInfo> FindGame(const OrgData& org, const TeamData& team);
  static List<Ref<GameInfo>> GetGames(TeamType teamType);
  static int GetGameCount(TeamType teamType);

  // Called once a career's files are written: the old files of an earlier start go once none
  // of the loaded competitions is still waiting for its new file.
  static void OnFilesSaved(GameInfo& game, std::initializer_list<std::string> files);

  // The installation's id a new list is made with: the game registers its source at start-up
  // (an empty id without one).
  using UidSource = const std::string& (*)();
  static void SetUidSource(UidSource source) { _uidSource = source; }

 private:
  static UidSource _uidSource;
};
