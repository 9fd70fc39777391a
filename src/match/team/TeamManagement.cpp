/*
 * Turns team sheets into footballers on the pitch and keeps them in step with later changes.
 * CreateSheets has to run before CreatePlayers, which does nothing without a sheet, and
 * PlacePlayers needs the team's area. ApplyTactics brings on pending substitutes first and then
 * goes through the squad, so newcomers get their slots in the same call.
 */
#include "match/team/TeamManagement.h"

#include "data/GameSettings.h"
#include "footballers/PlayerLoader.h"
#include "footballers/player/Player.h"
#include "match/field/Goal.h"
#include "data/GameData.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/field/Pitch.h"
#include "match/field/SideManager.h"
#include "match/team/Team.h"
#include "platform/Log.h"
#include "ui/UIEvent.h"

using platform::Vector3;

void TeamManagement::CreatePlayers(Team& team) {
  if (!team.info) return;
  for (const PlayerSquadInfo& entry : team.info->squad) {
    Player* player = PlayerLoader::CreatePlayer<Player>();
    if (!player) {
      platform::Log::Error("the player template makes no footballer: " + team.name() + " stays short");
      // Every entry uses the same template, so the loop stops at the first failure; the
      // footballers already made stay in the team.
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
    // Without a rival goal he looks at a point just ahead of him along the team's own forward
    // direction.
    platform::Vector3 look = rival ? rival->position : point + team.directions().forward;
    player->ResetPosition(point, {look.x, 0, look.z});
    // Helper and escape selection measure from this point, so it has to start where he stands.
    player->action.positioningPoint = point;
  }
}

void TeamManagement::CreateSheets(Team* home, Team* away) {
  // Slots are laid out for side 1; each footballer turns his to the side his team defends.
  Vector3 position{-52.5f, 0, 0}, forward{1, 0, 0}, left{0, 0, 1};
  // The first goal replaces the default axes, which put the goal at x = -52.5 facing +x.
  if (SideManager* sides = SideManager::current; sides && sides->goals[0]) {
    const Goal& g = *sides->goals[0];
    position = g.position, forward = g.directions.forward, left = g.directions.left;
  }
  Ref<OrgData> org = Game::match && Game::match->game ? Game::match->game->org : nullptr;
  // An existing sheet is kept, but the worn kits are chosen again on each call with two sheets.
  for (Team* t : {home, away})
    if (t && t->data && !t->info) t->info = TeamInfo::Create(t->data, org, true, position, forward, left);
  if (home && away && home->info && away->info) TeamInfo::ChooseJerseys(*home->info, *away->info);
}

namespace {
void Substitute(Team& team, SubstitutionInfo& sub) {
  Player* out = team.FindPlayer(sub.oldPlayer.get());
  // Returning before isApplied is set leaves the substitution pending, so the next ApplyTactics
  // tries it again.
  if (!out || !sub.newPlayer) return;
  Player* in = PlayerLoader::CreatePlayer<Player>();
  if (!in) {
    platform::Log::Error("the player template makes no footballer: the substitution waits");
    return;
  }
  in->SetData(sub.newPlayer);
  in->ResetPosition(out->position(), out->position() + out->direction());
  Ball* b = Game::ball.get();
  // The ball and the last event are handed over before the outgoing footballer leaves, so neither
  // still refers to him afterwards.
  if (b && b->IsOwner(out)) b->SetOwner(in);
  GameSystem* s = Game::system.get();
  if (s && s->lastEvent && s->lastEvent->usePlayer == out) s->lastEvent->usePlayer = in;
  sub.isApplied = true;
  team.AddPlayer(*in);
  in->OnCreated();
  team.ExitPlayer(*out);
}
}  // namespace

void TeamManagement::ApplyTactics(Team& team) {
  bool substituted = false;
  for (std::size_t i = 0; i < team.substitutions.size(); ++i) {
    if (team.substitutions[i].isApplied) continue;
    Substitute(team, team.substitutions[i]);
    // Set only by a substitution that went through, so ShowSubs runs once for the whole batch and
    // not when all of them wait.
    substituted = substituted || team.substitutions[i].isApplied;
  }
  if (substituted && UIEvent::current) UIEvent::current->ShowSubs(team);
  if (team.info)
    for (const PlayerSquadInfo& entry : team.info->squad) {
      Player* p = team.FindPlayer(entry.player.get());
      // An entry whose footballer is not on the pitch is skipped.
      if (!p || p->suspended) continue;
      p->SetTactics(entry.tactics, true);
      if (GameSettings::data) p->ApplyGameSettings(*GameSettings::data);
      p->animParams.guard = false;
    }
  team.OnTacticsChanged();
}
