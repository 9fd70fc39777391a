#include "competitions/Competition.h"

#include <algorithm>
#include <cmath>

#include "data/User.h"
#include "data/players/Ability.h"
#include "data/players/PlayerData.h"
#include "platform/Random.h"

namespace {
void DrawAttributes(PlayerData& p) {
  if (!p.attributes) p.attributes = std::make_shared<PlayerAttributes>();
  PlayerAttributes& a = *p.attributes;
  a.goalkeeping = Ability::CalcGoalkeeping(p);
  a.positioning = Ability::CalcPositioning(p);
  a.tackling = Ability::CalcTackling(p);
  a.dribbling = Ability::CalcDribbling(p);
  a.ballControl = Ability::CalcDribbling(p);
  a.passing = Ability::CalcPassing(p);
  a.finishing = Ability::CalcFinishing(p);
  a.speed = Ability::CalcSpeed(p);
  a.acceleration = Ability::CalcAcceleration(p);
  a.condition = Ability::CalcCondition(p);
  a.morale = Ability::CalcMorale(p);
  a.aggression = Ability::CalcAggression(p);
}
}  // namespace

Ref<GameData> Competition::CreateGameData(std::int32_t id, const Ref<OrgData>& org, const List<Ref<TeamData>>& teams) {
  auto game = std::make_shared<GameData>();
  game->dataVersion = std::string(GameData::validDataVersion);
  game->gameId = User::info ? User::info->gameId : "";
  game->id = id;
  game->phase = Phase::None;
  game->xp = SafeInt(0);
  game->org = org;
  game->teams = teams;
  User::games.push_back(game);
  if (User::team && org) AddPlayerStats(*User::team, *org);
  CreatePlayers(*game);
  return game;
}

void Competition::AddPlayerStats(TeamData& team, const OrgData& org) {
  for (const Ref<PlayerData>& player : team.players) player->stats.push_back(std::make_shared<PlayerStats>(org));
}

void Competition::CreatePlayers(GameData& game) {
  for (const Ref<TeamData>& team : game.teams) {
    if (User::IsUserTeam(*team) || !team->players.empty()) continue;
    team->players = PlayerData::GetPlayers(*team, 16, 2);
    DefinePlayerAttributes(*team, true);
    if (game.org) AddPlayerStats(*team, *game.org);
  }
}

void Competition::DefinePlayerAttributes(TeamData& team, bool resetOvrs) {
  if (team.players.empty()) return;
  float rated = std::clamp(static_cast<float>(team.strength) * 50 / 1000, 20.0f, 40.0f);
  int c = static_cast<int>(std::nearbyint(rated));
  double total = 0;
  for (const Ref<PlayerData>& player : team.players) total += player->price;
  double average = total / static_cast<double>(team.players.size());
  for (const Ref<PlayerData>& player : team.players) {
    int d = player->price > average ? platform::Random::Range(c + 50, c + 58) : platform::Random::Range(c + 42, c + 50);
    if (!resetOvrs && player->ovr >= d) continue;
    player->ovr = d;
    DrawAttributes(*player);
  }
}
