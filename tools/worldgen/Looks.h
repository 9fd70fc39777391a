#pragma once

// The ranges of a player's looks that the player-model loader has content for: hair styles
// (0 is bald, then one hair model per style), skin tones and hair colours.
struct Looks {
  static constexpr int kHeadCount = 16;
  static constexpr int kSkinCount = 3;
  static constexpr int kHairCount = 6;
};
