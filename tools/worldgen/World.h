#pragma once
#include "data/OrgData.h"
#include "data/TeamData.h"
#include "data/players/PlayerData.h"
#include "foundation/Ref.h"

// The shipped database as the generator builds it: organisations, teams and players in
// shipped order.
struct World {
  List<Ref<OrgData>> orgs;
  List<Ref<TeamData>> teams;
  List<Ref<PlayerData>> players;
};
