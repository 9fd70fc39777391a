/*
 * Holds the career or quick game being played as static state. LoadGame fills info, team and games
 * in that order and stops at the first that does not fit; LoadQuickGame sets a team without info.
 * AddMatchXP changes memory only, so the new strength lasts only after SaveTeamData.
 */
#include "data/User.h"

#include <algorithm>
#include <stdexcept>

#include "data/SavedGames.h"
#include "foundation/FileManager.h"
#include "foundation/FilePath.h"
#include "platform/Log.h"

Ref<GameInfo> User::info;
Ref<TeamData> User::team;
List<Ref<GameData>> User::games;
bool User::isQuickGame = false;

void User::Reset() {
  info = nullptr;
  team = nullptr;
  games = {};
  isQuickGame = false;
}

namespace {
void MakePlayersValid(TeamData& team) {
  // Null entries go first because the loop dereferences each player.
  std::erase(team.players, nullptr);
  for (const Ref<PlayerData>& player : team.players) player->MakeAccessoriesValid();
}
}  // namespace

void User::LoadGame(const Ref<GameInfo>& entry) {
  info = entry;
  isQuickGame = false;
  // Cleared before the checks, so a failed load cannot leave the team or games of the previous
  // career behind.
  games = {};
  team = nullptr;
  if (!entry || !SavedGames::IsValidGameId(entry->gameId)) {
    platform::Log::Warning("a career without a valid id cannot be loaded");
    return;
  }
  team = FileManager::LoadData<TeamData>(FilePath::Data(), SavedGames::TeamFileName(*entry));
  if (!team) return;
  if (team->id != entry->teamId) {
    team = nullptr;
    return;
  }
  MakePlayersValid(*team);
  for (std::int32_t n = 1; n <= 3; ++n) {
    auto game = FileManager::LoadData<GameData>(FilePath::Data(), SavedGames::GameFileName(entry->gameId, n));
    // A slot that is missing or carries other ids is skipped, so a position in games says nothing
    // about the id; look games up with GetGame.
    if (!game || game->gameId != entry->gameId || game->id != n) continue;
    games.push_back(game);
    game->Initialize();
  }
}

void User::LoadQuickGame(const Ref<TeamData>& quickTeam) {
  info = nullptr;
  team = quickTeam;
  isQuickGame = true;
  games = {};
}

void User::SaveTeamData() {
  // A quick game has no info and is therefore never written.
  if (!info || !team) return;
  if (!SavedGames::IsValidGameId(info->gameId)) throw std::runtime_error("not a career id: \"" + info->gameId + "\"");
  FileManager::SaveData(FilePath::Data(), SavedGames::TeamFileName(*info), team);
}

void User::AddMatchXP(MatchData& match, int xp) {
  if (match.game) match.game->xp = match.game->xp + xp;
  if (!team) return;
  int user = match.GetUserTeamScore(), rival = match.GetRivalTeamScore();
  // Whole-number division: 40 xp adds 2 for a win and 1 for a draw, and a win with less than 15
  // adds nothing. A defeat leaves strength alone.
  if (user > rival) team->strength += xp / 15;
  else if (user == rival) team->strength += xp / 25;
  Ref<GameData> main = game1();
  // The cap applies after any result, so a strength already above it drops to it.
  if (main && main->org) team->strength = std::min(team->strength, main->org->GetMaxTeamStrength());
}

Ref<GameData> User::GetGame(std::int32_t id) {
  for (const Ref<GameData>& game : games)
    if (game && game->id == id) return game;
  return nullptr;
}

bool User::isGameContinues() {
  return std::any_of(games.begin(), games.end(), [](const Ref<GameData>& g) { return g && g->isContinues(); });
}
