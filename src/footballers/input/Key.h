#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The match's virtual keys. Their names are also the platform input names a desktop reads, and
// their lower-case forms the names of the on-screen controls in the settings.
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

// Every key in declaration order.
inline constexpr std::array<Key, 10> kKeys = {Key::None,   Key::Horizontal, Key::Vertical, Key::PressSprint,
                                              Key::Tackle, Key::Select,     Key::Slide,    Key::Pass,
                                              Key::Through, Key::Shoot};

// The value's name; a number outside the enumeration as digits.
inline std::string ToString(Key value) {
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
  return std::to_string(static_cast<std::int32_t>(value));
}

// The key of that exact name, or none.
inline std::optional<Key> ParseKey(std::string_view name) {
  for (Key k : kKeys)
    if (ToString(k) == name) return k;
  return std::nullopt;
}
