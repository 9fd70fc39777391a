#include "match/team/MatchStarter.h"

#include "app/App.h"
#include "competitions/Competition.h"
#include "data/User.h"
#include "data/players/PlayerData.h"
#include "footballers/PlayerLoader.h"
#include "match/Game.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace {
constexpr std::size_t kSideSize = 11;

bool CanFieldSide(const TeamData& team) { return PlayerData::GetPlayers(team).size() >= kSideSize; }
}  // namespace

void MatchStarter::OnCreate() {
  if (Game::match) return;
  if (PlayerData::GetPlayers().empty()) PlayerData::Initialize();
  List<Ref<TeamData>> sides;
  for (const Ref<TeamData>& team : TeamData::GetTeams()) {
    if (CanFieldSide(*team)) sides.push_back(team);
    if (sides.size() == 2) break;
  }
  if (sides.size() < 2) {
    platform::Log::Error("no two shipped teams can field a side: the match scene stays empty");
    return;
  }
  _game = Competition::CreateFriendlyGame(sides[0], sides[1], true);
  if (!_game || _game->matches.empty()) return;
  // As a quick match makes it: the home side is the user's, so its footballers read the keys.
  User::LoadQuickGame(sides[0]);
  _userTeam = sides[0];
  Game::Initialize(_game->matches[0]);
  if (!PlayerLoader::current && platform::Engine::current) platform::Engine::current->Instantiate("PlayerLoader");
}

void MatchStarter::OnStart() {
  if (!_game) return;
  // The shootout edition plays its shootout.
  Game::Start(App::isQDN() ? GameMode::Penalties : GameMode::Match);
}

// The record names its competition by a plain pointer; it must not outlive it. The quick game
// made here ends with the scene.
void MatchStarter::OnDestroy() {
  if (_game && !_game->matches.empty() && Game::match == _game->matches[0]) Game::match = nullptr;
  if (_userTeam && User::team == _userTeam) {
    User::team = nullptr;
    User::isQuickGame = false;
  }
}
