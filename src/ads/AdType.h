/*
 * Names the ad kinds and gives each a text form; a value outside the enum yields an empty string.
 */
#pragma once
#include <string_view>

// The two kinds of full-screen advertisement.
enum class AdType { None = 0, Interstitial = 1, Rewarded = 2 };

constexpr std::string_view ToString(AdType value) {
  switch (value) {
    case AdType::None: return "None";
    case AdType::Interstitial: return "Interstitial";
    case AdType::Rewarded: return "Rewarded";
  }
  return "";
}
