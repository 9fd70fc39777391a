/*
 * Converts colours between packed numbers, six-digit text and 8-bit channels, and hands measuring
 * to ColorX after scaling the channels to 0 to 1.
 */
#include "KitColor.h"

#include <cmath>

#include "foundation/color/ColorX.h"

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

platform::Color ToColor(KitColor c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f}; }
}  // namespace

KitColor KitColor::FromHex(std::uint32_t rgb) {
  // The casts keep the low eight bits: 0xC8102E becomes 200, 16, 46.
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

std::optional<KitColor> KitColor::Parse(std::string_view hex) {
  // The fixed length keeps v within 24 bits and turns away a leading "#".
  if (hex.size() != 6) return std::nullopt;
  std::uint32_t v = 0;
  for (char c : hex) {
    int d = HexDigit(c);
    // One bad character rejects the whole text.
    if (d < 0) return std::nullopt;
    v = v * 16 + static_cast<std::uint32_t>(d);
  }
  return FromHex(v);
}

std::string KitColor::Hex() const {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (std::uint8_t c : {r, g, b}) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

float KitColor::Distance(KitColor a, KitColor b) { return ColorX::Distance(ToColor(a), ToColor(b)); }

KitColor KitColor::Mix(KitColor o, float t) const {
  // t runs from 0 (this colour) to 1 (the other); beyond that the cast could wrap. Going from 200
  // to 100 at 0.25 gives 175.
  auto m = [t](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(std::lround(x + (y - x) * t)); };
  return {m(r, o.r), m(g, o.g), m(b, o.b)};
}

float KitColor::Lightness() const { return ColorX::Distance(ToColor(*this), platform::Color::Black()); }
