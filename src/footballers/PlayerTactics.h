#pragma once
#include "data/players/FieldPos.h"
#include "data/players/MainPos.h"
#include "foundation/geometry/Area.h"
#include "platform/Math.h"

// A footballer's slot in the formation. An empty slot has no positions.
struct PlayerTactics {
  int id = 0;   // tactical point, 0 for none
  int ovr = 0;  // his rating at the slot
  MainPos mainPos = MainPos::None;
  FieldPos fieldPos = FieldPos::None;
  platform::Vector3 rawPoint{0};  // the slot for the team playing on side 1
  platform::Vector3 point{0};     // the slot turned to the team's current side
  Area zone;                      // where he acts
};
