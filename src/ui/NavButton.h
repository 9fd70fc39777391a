#pragma once
#include <string_view>

// The navigation bar's button sets. The Next button carries the forward answer (Next, Play,
// OK), the Back button the backward one (Back, Cancel).
enum class NavButton { None = 0, Next = 1, Back = 2, Play = 3, NextBack = 4, OkCancel = 5, PlayBack = 6 };

constexpr std::string_view ToString(NavButton value) {
  switch (value) {
    case NavButton::None: return "None";
    case NavButton::Next: return "Next";
    case NavButton::Back: return "Back";
    case NavButton::Play: return "Play";
    case NavButton::NextBack: return "NextBack";
    case NavButton::OkCancel: return "OkCancel";
    case NavButton::PlayBack: return "PlayBack";
  }
  return "";
}
