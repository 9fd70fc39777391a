#pragma once
#include <string>

#include "data/players/PlayerData.h"

// Whether a squad fills the computer's team sheet in every formation: each point finds a
// player of its field position or its main position (a forward point also an attacking
// midfielder), as the team sheet chooses them, without its last resort of any outfield player.
class FormationFill {
 public:
  // Empty when every formation fills; otherwise which formation and point do not.
  static std::string UnfilledPoint(const List<Ref<PlayerData>>& squad);

 private:
  static Ref<PlayerData> FindBest(const List<Ref<PlayerData>>& candidates, FieldPos point);
};
