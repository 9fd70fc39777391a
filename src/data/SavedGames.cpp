/*
 * Keeps the list of saved careers and looks after the files that belong to each. Initialize has to
 * run first, because the other methods use _data without testing it for null. NewGame and
 * OverwriteGame change entries in memory only, while DeleteGame also saves the list when it
 * removes an entry. A restarted career keeps its id: OverwriteGame notes the files already there,
 * and OnFilesSaved later deletes those that the new start did not replace.
 */
#include "data/SavedGames.h"

#include <algorithm>
#include <exception>

#include "data/GameData.h"
#include "data/User.h"
#include "foundation/FileManager.h"
#include "foundation/FilePath.h"
#include "platform/Files.h"
#include "platform/Guid.h"
#include "platform/Log.h"

using platform::Log;

Ref<GameInfoList> SavedGames::_data;
SavedGames::UidSource SavedGames::_uidSource = nullptr;

namespace {
constexpr int kCompetitionCount = 3;

// Gives four names, id + "_td" and id + "_g1" to "_g3", whether or not the files exist.
std::vector<std::string> CareerFiles(const GameInfo& game) {
  std::vector<std::string> files = {SavedGames::TeamFileName(game)};
  for (int n = 1; n <= kCompetitionCount; ++n) files.push_back(SavedGames::GameFileName(game.gameId, n));
  return files;
}

void DropInvalidEntries(GameInfoList& list) {
  // Null entries go as well, which lets the loops over the list use each entry without a test.
  std::erase_if(list.games, [](const Ref<GameInfo>& game) {
    if (game && SavedGames::IsValidGameId(game->gameId)) return false;
    Log::Warning("saved-careers list: an entry without a valid career id is left out");
    return true;
  });
}

bool Exists(const std::string& file) { return platform::Files::Exists(FilePath::Data() + file); }
}  // namespace

void SavedGames::Initialize() {
  _data = FileManager::LoadData<GameInfoList>(FilePath::Data(), "games");
  if (_data) {
    DropInvalidEntries(*_data);
    return;
  }
  _data = std::make_shared<GameInfoList>();
  if (_uidSource) _data->uid = _uidSource();
  // A file that is present at this point could not be read. If it cannot be kept aside, the method
  // returns before Save, which would write over it.
  if (Exists("games") && !FileManager::KeepAside(FilePath::Data(), "games")) {
    Log::Error("the unreadable saved-careers list stays as it is; a new list is kept for this run only");
    return;
  }
  try {
    // A failure is only logged, so start-up goes on with the empty list in memory.
    Save();
  } catch (const std::exception& e) {
    Log::Error(std::string("saved-careers list not saved: ") + e.what());
  }
}

void SavedGames::Save() { FileManager::SaveData(FilePath::Data(), "games", _data); }

std::string SavedGames::GenerateGameId() {
  std::string text = platform::Guid::NewGuid().ToString();
  // Without a dash, rfind gives npos, and npos + 1 is 0, so the whole text would be returned.
  return text.substr(text.rfind('-') + 1);
}

bool SavedGames::IsValidGameId(std::string_view gameId) {
  // Upper-case letters, dots and slashes all fail, so an accepted id cannot change the folder a
  // file name points to.
  return gameId.size() == 12 &&
         std::all_of(gameId.begin(), gameId.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

Ref<GameInfo> SavedGames::NewGame(const OrgData& org, const TeamData& team) {
  auto game = std::make_shared<GameInfo>();
  auto taken = [&](const std::string& id) {
    return std::any_of(_data->games.begin(), _data->games.end(), [&](const Ref<GameInfo>& g) { return g->gameId == id; });
  };
  // Draws again until the id is new to the list; two careers with one id would share their files.
  do game->gameId = GenerateGameId();
  while (taken(game->gameId));
  game->orgId = org.id;
  game->teamId = team.id;
  _data->games.push_back(game);
  return game;
}

void SavedGames::OverwriteGame(GameInfo& game, const OrgData& org, const TeamData& team) {
  game.DataChanged();
  game.orgId = org.id;
  game.teamId = team.id;
  // No file names are built from an invalid id, so nothing is noted for later deletion.
  if (!IsValidGameId(game.gameId)) return;
  // The search keeps a file from being noted twice when a career is restarted again before its old
  // files are gone.
  for (const std::string& file : CareerFiles(game))
    if (Exists(file) && std::find(game._oldFiles.begin(), game._oldFiles.end(), file) == game._oldFiles.end())
      game._oldFiles.push_back(file);
}

void SavedGames::DeleteGame(const Ref<GameInfo>& game, bool removeFromList) {
  if (!game) return;
  if (removeFromList) {
    auto at = std::find(_data->games.begin(), _data->games.end(), game);
    if (at != _data->games.end()) {
      // The position is taken before erase invalidates the iterator. If saving fails, the entry
      // returns to the same place and the exception leaves before any file is deleted.
      std::ptrdiff_t index = at - _data->games.begin();
      _data->games.erase(at);
      try {
        Save();
      } catch (...) {
        _data->games.insert(_data->games.begin() + index, game);
        throw;
      }
    }
  }
  // Tested after the removal, so an entry with an invalid id can still leave the list.
  if (!IsValidGameId(game->gameId)) {
    Log::Warning("career files of an invalid id are left alone");
    return;
  }
  for (const std::string& file : CareerFiles(*game)) FileManager::Delete(FilePath::Data(), file);
  game->_oldFiles.clear();
}

Ref<GameInfo> SavedGames::FindGame(const OrgData& org, const TeamData& team) {
  bool clubLeague = org.isClubLeague();
  for (const Ref<GameInfo>& game : _data->games) {
    if (!clubLeague) {
      if (game->orgId == org.id && game->teamId == team.id) return game;
      continue;
    }
    const Ref<OrgData>& other = game->org();
    // A career whose organisation is not found is passed over.
    if (other && other->isClubLeague() && other->country == org.country) return game;
  }
  return nullptr;
}

List<Ref<GameInfo>> SavedGames::GetGames(TeamType teamType) {
  List<Ref<GameInfo>> games;
  for (const Ref<GameInfo>& game : _data->games)
    if (const Ref<OrgData>& org = game->org(); org && org->teamType == teamType) games.push_back(game);
  return games;
}

int SavedGames::GetGameCount(TeamType teamType) { return static_cast<int>(GetGames(teamType).size()); }

void SavedGames::OnFilesSaved(GameInfo& game, std::initializer_list<std::string> files) {
  if (game._oldFiles.empty()) return;
  // These files now hold the new start's data, so they must leave the list of files to delete.
  for (const std::string& file : files) std::erase(game._oldFiles, file);
  // Say "_g1" to "_g3" are old and competitions 1 and 2 are loaded. While "_g2" is unsaved the
  // method returns here; once it is saved, only "_g3" remains and is deleted below.
  for (const Ref<GameData>& competition : User::games)
    if (std::find(game._oldFiles.begin(), game._oldFiles.end(), GameFileName(game.gameId, competition->id)) !=
        game._oldFiles.end())
      return;
  for (const std::string& file : game._oldFiles) FileManager::Delete(FilePath::Data(), file);
  game._oldFiles.clear();
}
