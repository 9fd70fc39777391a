/*
 * Chooses kit masks and colours for a team and stores them in its record as text. Club colours
 * come from a weighted palette, national ones from the country, and PickFar supplies a substitute
 * where two colours lie too close. The choices draw from one random stream in sequence, so adding
 * or reordering a draw changes what follows it.
 */
#include "KitMaker.h"

#include <vector>

#include "KitMasks.h"

namespace {
const KitColor kWhite = KitColor::FromHex(0xF2F2F2);
const KitColor kBlack = KitColor::FromHex(0x1A1A1A);

struct PaletteEntry {
  std::uint32_t rgb;
  int weight;
};

// Club colours, the common ones weighted up.
const std::vector<PaletteEntry>& Palette() {
  static const std::vector<PaletteEntry> palette = {
      {0xF2F2F2, 14}, {0x1A1A1A, 6}, {0xC8102E, 16}, {0x8B0E1A, 4}, {0x7A1E3C, 5}, {0x6CABDD, 6},
      {0x1D4FA3, 12}, {0x14234B, 7}, {0xF6C800, 7},  {0xC8A23C, 3}, {0xF47A20, 4}, {0x138A3E, 7},
      {0x0B4D2C, 3},  {0x9BC53D, 2}, {0x5A2D82, 4},  {0xE5739F, 1}, {0x8C9199, 2}, {0x00808A, 2},
  };
  return palette;
}

KitColor PickWeighted(WorldRandom& random) {
  std::vector<int> weights;
  // The weights follow the palette's order, because the index drawn from them is used on the
  // palette itself.
  for (const PaletteEntry& e : Palette()) weights.push_back(e.weight);
  return KitColor::FromHex(Palette()[static_cast<std::size_t>(random.Weighted(weights))].rgb);
}

const std::string& PickMask(const std::vector<std::string>& masks, WorldRandom& random) {
  // The plain mask is the most common.
  std::vector<int> weights(masks.size(), 2);
  // Relies on the plain mask standing first and on a list that is not empty. With eight masks the
  // weights add up to 19, 5 of them for plain.
  weights[0] = 5;
  return masks[static_cast<std::size_t>(random.Weighted(weights))];
}
}  // namespace

KitColor KitMaker::PickFar(KitColor from, float distance, WorldRandom& random) {
  // The limit ends the search where few palette colours are far enough away; after it, black or
  // white is taken by lightness, without measuring the distance.
  for (int attempt = 0; attempt < 64; ++attempt) {
    KitColor c = PickWeighted(random);
    if (KitColor::Distance(c, from) >= distance) return c;
  }
  return from.Lightness() > 50 ? kBlack : kWhite;
}

KitColor KitMaker::Fourth(KitColor c1, WorldRandom& random) {
  switch (random.Range(0, 3)) {
    case 0:
      return c1;
    case 1:
      return kWhite;
    default:
      return kBlack;
  }
}

void KitMaker::SetHome(TeamData& team, const std::string& mask, KitColor c1, KitColor c2, WorldRandom& random) {
  team.j1_name = mask;
  team.j1_c1 = c1.Hex();
  team.j1_c2 = c2.Hex();
  // The third colour repeats the first, as it does in the away kit.
  team.j1_c3 = c1.Hex();
  team.j1_c4 = Fourth(c1, random).Hex();
}

void KitMaker::SetAway(TeamData& team, const std::string& mask, KitColor c1, KitColor c2, WorldRandom& random) {
  team.j2_name = mask;
  team.j2_c1 = c1.Hex();
  team.j2_c2 = c2.Hex();
  team.j2_c3 = c1.Hex();
  team.j2_c4 = Fourth(c1, random).Hex();
}

void KitMaker::DressClub(TeamData& team, WorldRandom& random) {
  const auto& masks = KitMasks::Club();
  KitColor home1 = PickWeighted(random);
  KitColor home2 = PickFar(home1, kMinPatternDistance, random);
  SetHome(team, PickMask(masks, random), home1, home2, random);
  // Measured against the home kit's first colour, so the two kits differ where it counts.
  KitColor away1 = PickFar(home1, kMinKitDistance, random);
  // The home colour returns as the away pattern if it shows. At a distance of 42 the kits are far
  // enough apart (40) but the pattern is not (45), so another colour is drawn.
  KitColor away2 =
      KitColor::Distance(home1, away1) >= kMinPatternDistance ? home1 : PickFar(away1, kMinPatternDistance, random);
  SetAway(team, random.Chance(60) ? masks[0] : PickMask(masks, random), away1, away2, random);
}

void KitMaker::DressNational(TeamData& team, const Country& country, WorldRandom& random) {
  const auto& masks = KitMasks::Club();
  KitColor home1 = KitColor::FromHex(country.kit1);
  KitColor home2 = KitColor::FromHex(country.kit2);
  // Country colours that lie too close would hide the pattern, so the second gives way and the
  // first is kept.
  if (KitColor::Distance(home1, home2) < kMinPatternDistance) home2 = PickFar(home1, kMinPatternDistance, random);
  SetHome(team, PickMask(masks, random), home1, home2, random);
  // A home2 that passed the 45 above also passes 40 here, so the away kit is normally the home kit
  // with its colours swapped.
  KitColor away1 =
      KitColor::Distance(home1, home2) >= kMinKitDistance ? home2 : PickFar(home1, kMinKitDistance, random);
  KitColor away2 =
      KitColor::Distance(home1, away1) >= kMinPatternDistance ? home1 : PickFar(away1, kMinPatternDistance, random);
  SetAway(team, PickMask(masks, random), away1, away2, random);
}
