#include "match/team/TeamManagement.h"

#include <algorithm>

#include "data/GameSettings.h"
#include "footballers/PlayerLoader.h"
#include "footballers/player/Player.h"
#include "match/field/Goal.h"
#include "data/GameData.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/field/Pitch.h"
#include "match/team/Team.h"
#include "platform/Log.h"
#include "ui/UIEvent.h"

void TeamManagement::CreatePlayers(Team& team) {
  if (!team.info) return;
  for (const PlayerSquadInfo& entry : team.info->squad) {
    Player* player = PlayerLoader::CreatePlayer<Player>();
    if (!player) {
      platform::Log::Error("the player template makes no footballer: " + team.name() + " stays short");
      break;
    }
    player->SetData(entry.player);
    team.AddPlayer(*player);
    player->OnCreated();
    player->SetTactics(entry.tactics, false);
  }
  team.OnTacticsChanged();
}

void TeamManagement::PlacePlayers(Team& team) {
  if (!team.area) return;
  Goal* rival = team.rivalGoal();
  for (Player* player : team.players) {
    player->ApplyTactics();
    platform::Vector3 point = player->tactics.point;
    platform::Vector3 look = rival ? rival->position : point + team.directions().forward;
    player->ResetPosition(point, {look.x, 0, look.z});
    player->action.positioningPoint = point;
  }
}

void TeamManagement::CreateSheets(Team* home, Team* away) {
  Ref<OrgData> org = Game::match ? Game::match->org() : nullptr;
  for (Team* t : {home, away})
    if (t && t->data && !t->info) t->info = TeamInfo::Create(*t->data, true, org);
  if (home && away && home->info && away->info) TeamInfo::ChooseJerseys(*home->info, *away->info);
}

namespace {
bool OnPitch(const Team& team, const Player* player) {
  return player && std::find(team.players.begin(), team.players.end(), player) != team.players.end();
}

// Only a footballer still playing can be replaced, and only by one who has not played yet: an
// entry whose outgoing footballer was sent off, already replaced or never played, or whose
// incoming one is already on, is skipped.
void Substitute(Team& team, SubstitutionInfo& sub) {
  Player* out = team.FindPlayer(sub.oldPlayer.get());
  if (!OnPitch(team, out) || out->suspended || !sub.newPlayer || team.IsPlayedPlayer(sub.newPlayer.get())) return;
  Player* in = PlayerLoader::CreatePlayer<Player>();
  if (!in) {
    platform::Log::Error("the player template makes no footballer: the substitution waits");
    return;
  }
  in->SetData(sub.newPlayer);
  in->ResetPosition(out->position(), out->position() + out->direction());
  Ball* b = Game::ball.get();
  if (b && b->IsOwner(out)) b->SetOwner(in);
  GameSystem* s = Game::system.get();
  if (s && s->lastEvent && s->lastEvent->usePlayer == out) s->lastEvent->usePlayer = in;
  sub.isApplied = true;
  team.AddPlayer(*in);
  in->OnCreated();
  // He takes over the slot, also on a sheet that still names the outgoing player.
  in->SetTactics(out->tactics, false);
  if (team.info)
    for (PlayerSquadInfo& entry : team.info->squad)
      if (entry.player == sub.oldPlayer) entry.player = sub.newPlayer;
  team.ExitPlayer(*out);
}
}  // namespace

void TeamManagement::ApplyTactics(Team& team) {
  bool substituted = false;
  for (std::size_t i = 0; i < team.substitutions.size(); ++i) {
    if (team.substitutions[i].isApplied) continue;
    Substitute(team, team.substitutions[i]);
    substituted = substituted || team.substitutions[i].isApplied;
  }
  if (substituted && UIEvent::current) UIEvent::current->ShowSubs(team);
  if (team.info)
    for (const PlayerSquadInfo& entry : team.info->squad) {
      Player* p = team.FindPlayer(entry.player.get());
      if (!p || p->suspended) continue;
      p->SetTactics(entry.tactics, true);
      if (GameSettings::data) p->ApplyGameSettings(*GameSettings::data);
      p->animParams.guard = false;
    }
  team.OnTacticsChanged();
}
