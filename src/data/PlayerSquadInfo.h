#pragma once
#include "data/players/PlayerData.h"
#include "data/players/PlayerTactics.h"
#include "foundation/Ref.h"

// A squad entry: a player and the formation slot he plays.
struct PlayerSquadInfo {
  Ref<PlayerData> player;
  PlayerTactics tactics;

  // By the slot's field position, in FieldPos order: -1, 0 or 1.
  int CompareTo(const PlayerSquadInfo& other) const;
};
