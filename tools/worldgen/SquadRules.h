#pragma once
#include <map>

#include "WorldRandom.h"
#include "data/players/PlayerData.h"

// Settles what must be unique within a team: prices (squad orders break ties by them) and
// shirt numbers (1 to 99, by the usual numbers of each position).
class SquadRules {
 public:
  static void DistinctPrices(List<Ref<PlayerData>>& squad);
  // The same for a national squad whose players also belong to clubs: a raised price stays
  // distinct within the player's club as well.
  static void DistinctPrices(List<Ref<PlayerData>>& squad, const std::map<int, List<Ref<PlayerData>>>& clubs);
  // Club numbers (num1) or national numbers (num2).
  static void AssignNumbers(List<Ref<PlayerData>>& squad, bool national, WorldRandom& random);

 private:
  static const std::vector<int>& Preferred(FieldPos pos);
};
