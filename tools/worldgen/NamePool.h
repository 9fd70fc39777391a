#pragma once
#include <string>
#include <vector>

#include "TownPiece.h"

// Where a country's people and towns get their names: first names and surnames, and for
// countries with clubs the pieces of town names and the usual forms of club names ("{T}"
// stands for the town). Looks are weights over the model's skin tones and hair colours.
struct NamePool {
  std::string id;
  std::vector<std::string> firstNames;
  std::vector<std::string> surnames;
  std::vector<TownPiece> townHeads;
  std::vector<TownPiece> townTails;
  std::vector<std::string> clubForms;
  // How often a player carries two surnames ("Nuno Tavelo Brisano").
  int doubleSurnamePercent = 0;
  std::vector<int> skinWeights;
  std::vector<int> hairWeights;
};
