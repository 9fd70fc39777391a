#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A kit or flag colour: 8-bit red, green and blue, written as the six hex digits the team
// records keep ("C8102E").
struct KitColor {
  std::uint8_t r = 0, g = 0, b = 0;

  static KitColor FromHex(std::uint32_t rgb);
  // nullopt for anything but six hex digits.
  static std::optional<KitColor> Parse(std::string_view hex);
  std::string Hex() const;
  // The distance the game compares kit colours by (ColorX::Distance).
  static float Distance(KitColor a, KitColor b);
  KitColor Mix(KitColor other, float t) const;
  // How far from black (0 for black, about 100 for white).
  float Lightness() const;

  bool operator==(const KitColor&) const = default;
};
