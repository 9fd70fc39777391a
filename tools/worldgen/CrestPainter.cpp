/*
 * Draws a crest by filling inside tests over one another on a square raster and encoding the
 * result as PNG. Paint picks an outline from the team, lays down an enlarged dark copy of it,
 * covers that with the national flag or the two home kit colours, and ends with a rim. The shapes
 * work in unit coordinates, 0 to 1 on both axes with y downwards, so they do not depend on the
 * pixel size.
 */
#include "CrestPainter.h"

#include <cmath>

#include "Countries.h"
#include "FlagPainter.h"
#include "KitColor.h"
#include "Shapes.h"

namespace {
const KitColor kEdge = KitColor::FromHex(0x0E1A2E);

// Text that is not six hex digits becomes a grey, so a record with a bad colour still gets a
// crest.
KitColor Hex(const std::string& hex) { return KitColor::Parse(hex).value_or(KitColor::FromHex(0x8C9199)); }

float Frac(float v) { return v - std::floor(v); }
}  // namespace

Raster::Shape CrestPainter::Body(Outline outline) {
  switch (outline) {
    case Outline::Round:
      return Shapes::Circle(0.5f, 0.5f, 0.42f);
    case Outline::Pointed:
      return Shapes::Polygon(
          {{0.16f, 0.11f}, {0.5f, 0.05f}, {0.84f, 0.11f}, {0.84f, 0.56f}, {0.5f, 0.94f}, {0.16f, 0.56f}});
    case Outline::Heater:
    default:
      return [](float x, float y) {
        if (y < 0.08f || y > 0.94f) return false;
        if (y <= 0.5f) return x >= 0.14f && x <= 0.86f;
        // The two discs continue the straight sides without a step: 0.589 - 0.449 = 0.14 and 0.411
        // + 0.449 = 0.86. Their arcs cross at x 0.5, y about 0.94, which makes the tip.
        const float r = 0.449f;
        auto d2 = [&](float cx) { return (x - cx) * (x - cx) + (y - 0.5f) * (y - 0.5f); };
        return d2(0.589f) <= r * r && d2(0.411f) <= r * r;
      };
  }
}

Raster::Shape CrestPainter::Grown(Outline outline, float factor) {
  // The mapping runs from the raster back to the shape, hence 1 / factor: at 1.09 the point x
  // 0.1076 tests as 0.14, the heater's side, while 0.5 stays put.
  return Shapes::Mapped(Body(outline), 1 / factor, 0.5f - 0.5f / factor, 1 / factor, 0.5f - 0.5f / factor);
}

Raster::Shape CrestPainter::Pattern(const std::string& mask) {
  if (mask == "stripes")
    return [](float x, float) { return static_cast<int>(std::floor((x - 0.5f) / 0.16f + 0.5f)) % 2 != 0; };
  if (mask == "pinstripes") return [](float x, float) { return Frac((x - 0.5f) / 0.12f + 0.5f) < 0.22f; };
  if (mask == "hoops") return [](float, float y) { return static_cast<int>(std::floor((y - 0.08f) / 0.14f)) % 2 != 0; };
  if (mask == "halves") return [](float x, float) { return x >= 0.5f; };
  if (mask == "sash") return Shapes::Band({0.12f, 0.04f}, {0.88f, 0.96f}, 0.11f);
  if (mask == "chevron")
    return [](float x, float y) { return std::fabs(y - (0.64f - 0.9f * std::fabs(x - 0.5f))) < 0.085f; };
  if (mask == "quarters") return [](float x, float y) { return (x >= 0.5f) != (y >= 0.52f); };
  // Names without a branch above, "plain" among them, get a horizontal band.
  return Shapes::Rect(0, 0.41f, 1, 0.57f);
}

CrestPainter::Outline CrestPainter::OutlineOf(const TeamData& team) {
  if (team.type == TeamType::National) return Outline::Heater;
  // The outline depends on the id alone, so a team keeps its shape from run to run. Id 1 leaves
  // remainder 5, a heater.
  switch (static_cast<unsigned>(team.id * 2654435761u) % 7u) {
    case 0:
    case 1:
      return Outline::Round;
    case 2:
    case 3:
      return Outline::Pointed;
    default:
      return Outline::Heater;
  }
}

std::vector<std::uint8_t> CrestPainter::Paint(const TeamData& team) {
  Raster r(kSize, kSize);
  Outline outline = OutlineOf(team);
  Raster::Shape body = Body(outline);
  r.Fill(Grown(outline, 1.09f), kEdge);
  // A national team whose country code is not found falls back to its kit colours.
  const Country* country = team.type == TeamType::National ? Countries::Find(team.country) : nullptr;
  if (country) {
    // The flag covers the shield, cropped at its sides.
    const float x0 = -0.16f, y0 = 0.06f, scale = 0.88f;
    // The flag's middle, x 0.75, lands on 0.75 * 0.88 - 0.16 = 0.5, the middle of the shield.
    for (const FlagPart& part : country->flag)
      r.Fill(Shapes::Intersect(
                 body, Shapes::Mapped(FlagPainter::PartShape(part), 1 / scale, -x0 / scale, 1 / scale, -y0 / scale)),
             KitColor::FromHex(part.color));
  } else {
    r.Fill(body, Hex(team.j1_c1));
    r.Fill(Shapes::Intersect(body, Pattern(team.j1_name)), Hex(team.j1_c2));
  }
  // A thin inner rim in the second colour sets the crest off its pattern.
  r.Fill(Shapes::Subtract(body, Grown(outline, 0.93f)), country ? kEdge : Hex(team.j1_c2), country ? 0.5f : 0.9f);
  return r.EncodePNG();
}
