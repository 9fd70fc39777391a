#pragma once
#include "platform/Math.h"

// One entry of the settings panel's palette of HUD colours: how a side's markers and labels
// are drawn in a match.
struct HUDColorInfo {
  platform::Color iconColor = platform::Color::White();
  platform::Color textColor = platform::Color::White();
  platform::Color iconOutlineColor = platform::Color::Black();
  platform::Color textOutlineColor = platform::Color::Black();

  bool operator==(const HUDColorInfo&) const = default;
};
