/*
 * Parses hex text into colours, draws random ones and picks the colour that differs most from a
 * given one. Distances are taken in CIELAB, reached through XYZ, rather than on the raw channels.
 */
#include "foundation/color/ColorX.h"

#include "foundation/RecordCodec.h"
#include "foundation/color/LabColor.h"
#include "foundation/color/XYZColor.h"
#include "foundation/util/Utils.h"
#include "platform/Log.h"
#include "platform/Random.h"

using platform::Color;

const ColorX ColorX::clear{0, 0, 0, 0};
const ColorX ColorX::black{0, 0, 0, 1};
const ColorX ColorX::white{1, 1, 1, 1};

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseHex(const std::string& text, Color& out) {
  size_t first = text.find('#') == std::string::npos ? 0 : 1;
  // A "#" found anywhere sets first to 1, so "12#456" is turned down here; finding one also means
  // that text[0] exists.
  if (first == 1 && text[0] != '#') return false;
  size_t digits = text.size() - first;
  if (digits != 6 && digits != 8) return false;
  // Six digits fill three channels only, which leaves the alpha at 1.
  float channels[4] = {0, 0, 0, 1};
  for (size_t i = 0; i < digits / 2; ++i) {
    int hi = HexDigit(text[first + 2 * i]), lo = HexDigit(text[first + 2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    // "#FF8000" gives 255, 128 and 0, so about 1, 0.502 and 0.
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}
}  // namespace

Color ColorX::ToColor(const std::string& html) {
  Color c = Color::Black();
  if (!ParseHex(html, c)) {
    platform::Log::Warning("not a colour: \"" + html + "\"");
    return Color::Black();
  }
  return c;
}

Color ColorX::ToColor(const std::string& html, float a) { return ToColor(html).WithAlpha(a); }

Color ColorX::RandomColor() {
  // The draws run red, green, blue; another order would change the colours that a given random
  // sequence yields.
  float red = platform::Random::Range(0.0f, 1.0f);
  float green = platform::Random::Range(0.0f, 1.0f);
  float blue = platform::Random::Range(0.0f, 1.0f);
  return {red, green, blue, 1};
}

Color ColorX::RandomColor(std::span<const Color> colors) {
  if (colors.empty()) return Color::Clear();
  return Utils::RandomValue(colors);
}

float ColorX::Distance(Color c1, Color c2) {
  return LabColor::FromXYZ(XYZColor::FromColor(c1)).Distance(LabColor::FromXYZ(XYZColor::FromColor(c2)));
}

Color ColorX::GetFarColor(Color color, std::span<const Color> colors) {
  Color far = Color::Clear();
  // Starting at the lowest finite float lets even a distance of 0 win, so a list holding just the
  // same colour returns it.
  float best = -3.4028235e38f;
  for (const Color& c : colors)
    if (float d = Distance(color, c); d > best) {
      best = d;
      far = c;
    }
  return far;
}

void ColorX::Describe(RecordSchema<ColorX>& schema) {
  // The names are given as text, so renaming a C++ field leaves them as they are.
  schema.Name("ColorX");
  schema.Field("r", &ColorX::r);
  schema.Field("g", &ColorX::g);
  schema.Field("b", &ColorX::b);
  schema.Field("a", &ColorX::a);
}
