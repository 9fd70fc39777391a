#include "KitColor.h"

#include <cmath>

namespace {
float Linear(std::uint8_t c) {
  float v = c / 255.0f;
  return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}

float LabF(float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; }

struct Lab {
  float l, a, b;
};

Lab ToLab(KitColor c) {
  float r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
  float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
  float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
  float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
  float fx = LabF(x), fy = LabF(y), fz = LabF(z);
  return {116.0f * fy - 16.0f, 500.0f * (fx - fy), 200.0f * (fy - fz)};
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
}  // namespace

KitColor KitColor::FromHex(std::uint32_t rgb) {
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

std::optional<KitColor> KitColor::Parse(std::string_view hex) {
  if (hex.size() != 6) return std::nullopt;
  std::uint32_t v = 0;
  for (char c : hex) {
    int d = HexDigit(c);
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

float KitColor::Distance(KitColor a, KitColor b) {
  Lab p = ToLab(a), q = ToLab(b);
  return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b));
}

KitColor KitColor::Mix(KitColor o, float t) const {
  auto m = [t](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(std::lround(x + (y - x) * t)); };
  return {m(r, o.r), m(g, o.g), m(b, o.b)};
}

float KitColor::Lightness() const { return ToLab(*this).l; }
