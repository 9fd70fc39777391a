#pragma once
#include "data/players/PlayerData.h"
#include "foundation/Ref.h"

// One substitution of the current match, from its request until the match ends.
struct SubstitutionInfo {
  int minute = 0;  // match minute of the request, at least 1
  bool isApplied = false;
  bool isDisplayed = false;
  Ref<PlayerData> oldPlayer;
  Ref<PlayerData> newPlayer;
};
