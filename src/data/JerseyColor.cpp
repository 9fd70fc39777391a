/*
 * Parses hex colour text, measures how different two colours look and draws random ones. Distance
 * takes both colours through ToLab, which undoes the sRGB curve with Linear, converts to XYZ and
 * applies LabF relative to the white point.
 */
#include "data/JerseyColor.h"

#include <cmath>

#include "platform/Random.h"

using platform::Color;

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct Lab {
  float l, a, b;
};

float Linear(float v) {
  float linear = v > 0.04045f ? std::pow((v + 0.055f) / 1.055f, 2.4f) : v / 12.92f;
  // Channels from 0 to 1 come out as 0 to 100, the scale of the white point that ToLab divides by.
  return linear * 100.0f;
}

// Near 0 a straight line replaces the cube root, which would be infinitely steep there.
float LabF(float t) { return t > 0.008856f ? std::pow(t, 0.33333334f) : 7.787f * t + 0.13793103f; }

Lab ToLab(Color c) {
  float r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
  float x = 0.4124f * r + 0.3576f * g + 0.1805f * b;
  float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
  float z = 0.0193f * r + 0.1192f * g + 0.9505f * b;
  float fx = LabF(x / 95.047f), fy = LabF(y / 100.0f), fz = LabF(z / 108.883f);
  return {116.0f * fy - 16.0f, 500.0f * (fx - fy), 200.0f * (fy - fz)};
}

}  // namespace

Color JerseyColor::FromHex(std::string_view html) {
  if (html.starts_with('#')) html.remove_prefix(1);
  if (html.size() != 6 && html.size() != 8) return Color::Clear();
  // Alpha starts at 1, so six digits give an opaque colour: "FF8000" becomes 1, about 0.502, 0 and
  // 1.
  float channels[4] = {0, 0, 0, 1};
  for (std::size_t i = 0; i < html.size() / 2; ++i) {
    int high = HexDigit(html[2 * i]), low = HexDigit(html[2 * i + 1]);
    if (high < 0 || low < 0) return Color::Clear();
    channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

float JerseyColor::Distance(Color a, Color b) {
  Lab p = ToLab(a), q = ToLab(b);
  float dl = p.l - q.l, da = p.a - q.a, db = p.b - q.b;
  return std::sqrt(dl * dl + da * da + db * db);
}

Color JerseyColor::Random() {
  float r = platform::Random::Range(0.0f, 1.0f);
  float g = platform::Random::Range(0.0f, 1.0f);
  float b = platform::Random::Range(0.0f, 1.0f);
  return {r, g, b, 1};
}
