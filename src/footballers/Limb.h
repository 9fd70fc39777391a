/*
 * Gives the body parts fixed 32-bit numbers and turns each into its name, at compile time if
 * wanted.
 */
#pragma once
#include <cstdint>
#include <string_view>

// The body part that touches the ball.
enum class Limb : std::int32_t {
  Foot = 0,
  Knee = 1,
  Chest = 2,
  Head = 3,
  Hand = 4,
};

constexpr std::string_view ToString(Limb value) {
  switch (value) {
    case Limb::Foot: return "Foot";
    case Limb::Knee: return "Knee";
    case Limb::Chest: return "Chest";
    case Limb::Head: return "Head";
    case Limb::Hand: return "Hand";
  }
  // Reached by a number cast to Limb that names no value.
  return "";
}
