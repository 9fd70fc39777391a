/*
 * Puts a career into User and then opens the "_main" scene on it. PrepareCareer tries the saved
 * club games first and builds a new one only when none of them gives both a team and a game.
 */
#include "devscenes/HubDemo.h"

#include "competitions/Competition.h"
#include "data/GameInfo.h"
#include "data/OrgData.h"
#include "data/SavedGames.h"
#include "data/TeamData.h"
#include "data/TeamProfile.h"
#include "data/TeamTactics.h"
#include "data/User.h"
#include "data/players/PlayerData.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"

namespace {
// A new career's squad: at most this many players, this many goalkeepers among them.
constexpr int kSquadSize = 28;
constexpr int kGoalkeepers = 2;
}  // namespace

bool HubDemo::PrepareCareer() {
  if (PlayerData::GetPlayers().empty()) PlayerData::Initialize();
  for (const Ref<GameInfo>& saved : SavedGames::GetGames(TeamType::Club)) {
    User::LoadGame(saved);
    // A save that leaves either of these unset is passed over and the next one tried.
    if (User::team && User::game1()) return true;
  }
  Ref<OrgData> lowest;
  for (const Ref<OrgData>& org : OrgData::GetOrgs())
    if (org && org->isClubLeague() && (!lowest || org->level > lowest->level)) lowest = org;
  if (!lowest) return false;
  List<Ref<TeamData>> teams = TeamData::GetTeams(*lowest);
  if (teams.empty()) return false;
  Ref<GameInfo> info = SavedGames::NewGame(*lowest, *teams.back());
  info->team()->players = PlayerData::GetPlayers(*info->team(), kSquadSize, kGoalkeepers);
  Competition::CreateGame(info);
  return User::team && User::game1();
}

void HubDemo::OnStart() {
  if (!PrepareCareer()) {
    platform::Log::Error("the hub demo found no club league to play");
    return;
  }
  TeamProfile::LoadUserProfile();
  // User::team can be dereferenced here because PrepareCareer returns true only when it is set.
  TeamTactics::Load(*User::team);
  platform::Engine::current->scenes().LoadScene("_main");
}
