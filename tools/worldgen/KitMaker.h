#pragma once
#include "Country.h"
#include "KitColor.h"
#include "WorldRandom.h"
#include "data/TeamData.h"

// Dresses teams: a home and an away kit on known masks, the away kit's first colour far from
// the home kit's (rivals pick the kit that stands out most from the other side's).
class KitMaker {
 public:
  // The least CIE76 distance between a team's two first kit colours.
  static constexpr float kMinKitDistance = 40.0f;
  // The least distance between a kit's first and second colours, so patterns show.
  static constexpr float kMinPatternDistance = 45.0f;

  static void DressClub(TeamData& team, WorldRandom& random);
  static void DressNational(TeamData& team, const Country& country, WorldRandom& random);

 private:
  static KitColor PickFar(KitColor from, float distance, WorldRandom& random);
  static void SetHome(TeamData& team, const std::string& mask, KitColor c1, KitColor c2, WorldRandom& random);
  static void SetAway(TeamData& team, const std::string& mask, KitColor c1, KitColor c2, WorldRandom& random);
  static KitColor Fourth(KitColor c1, WorldRandom& random);
};
