#pragma once
#include <cstdint>
#include <string_view>

// The match's virtual keys; the names are also the platform input names a desktop reads.
enum class Key : std::int32_t {
  None = 0,
  Horizontal = 10,
  Vertical = 11,
  PressSprint = 12,
  Tackle = 20,
  Select = 21,
  Slide = 22,
  Pass = 30,
  Through = 31,
  Shoot = 32,
};

constexpr std::string_view ToString(Key value) {
  switch (value) {
    case Key::None: return "None";
    case Key::Horizontal: return "Horizontal";
    case Key::Vertical: return "Vertical";
    case Key::PressSprint: return "PressSprint";
    case Key::Tackle: return "Tackle";
    case Key::Select: return "Select";
    case Key::Slide: return "Slide";
    case Key::Pass: return "Pass";
    case Key::Through: return "Through";
    case Key::Shoot: return "Shoot";
  }
  return "";
}
