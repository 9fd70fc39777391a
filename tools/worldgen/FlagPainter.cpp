/*
 * Turns flag designs and fixed icon motifs into PNG images. PartShape gives the inside test of one
 * layer in flag coordinates, and InFlag converts raster coordinates to those before a fill. Fills
 * land in call order, so a later one covers an earlier one. CrestPainter uses PartShape too, with
 * a mapping of its own, which is why the conversion is kept out of it.
 */
#include "FlagPainter.h"

#include <cmath>

#include "Shapes.h"

Raster::Shape FlagPainter::PartShape(const FlagPart& p) {
  const float* v = p.v;
  switch (p.shape) {
    case FlagShape::Rect:
      return Shapes::Rect(v[0], v[1], v[2], v[3]);
    case FlagShape::Disc:
      return Shapes::Circle(v[0], v[1], v[2]);
    case FlagShape::HalfDisc:
      // The rectangle starts at the centre line and reaches far past the disc, so it cuts away
      // just the upper half.
      return Shapes::Intersect(Shapes::Circle(v[0], v[1], v[2]), Shapes::Rect(-10, v[1], 10, 10));
    case FlagShape::Ring:
      return Shapes::Ring(v[0], v[1], v[2], v[3]);
    case FlagShape::Star:
      return Shapes::Star(v[0], v[1], v[2]);
    case FlagShape::Crescent:
      return Shapes::Crescent(v[0], v[1], v[2], v[3]);
    case FlagShape::Tri:
      return Shapes::Triangle({v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]});
    case FlagShape::Sash:
      return Shapes::Band({v[0], v[1]}, {v[2], v[3]}, v[4]);
    case FlagShape::Plus:
      // An upright and a level bar with half width and half length swapped.
      return Shapes::Unite(Shapes::Rect(v[0] - v[2], v[1] - v[3], v[0] + v[2], v[1] + v[3]),
                           Shapes::Rect(v[0] - v[3], v[1] - v[2], v[0] + v[3], v[1] + v[2]));
  }
  // Reached when the shape is none of the listed values: the layer then paints nothing.
  return [](float, float) { return false; };
}

namespace {
// Unit coordinates of the raster to flag coordinates.
Raster::Shape InFlag(Raster::Shape s) { return Shapes::Mapped(std::move(s), 1.5f, 0, 1, 0); }

void Globe(Raster& r, KitColor color) {
  float cx = 0.75f, cy = 0.5f, rad = 0.34f, w = 0.045f;
  r.Fill(InFlag(Shapes::Ring(cx, cy, rad, w)), color);
  // An ellipse less a copy smaller by w leaves the outline of a meridian.
  r.Fill(InFlag(Shapes::Subtract(Shapes::Ellipse(cx, cy, rad * 0.45f, rad),
                                 Shapes::Ellipse(cx, cy, rad * 0.45f - w, rad - w))),
         color);
  r.Fill(
      InFlag(Shapes::Intersect(Shapes::Rect(cx - rad, cy - w / 2, cx + rad, cy + w / 2), Shapes::Circle(cx, cy, rad))),
      color);
  // Upper and lower parallels at y 0.33 and 0.67, clipped by the circle so that they end at the
  // globe's edge.
  for (float dy : {-0.17f, 0.17f})
    r.Fill(InFlag(Shapes::Intersect(Shapes::Rect(cx - rad, cy + dy - w / 2, cx + rad, cy + dy + w / 2),
                                    Shapes::Circle(cx, cy, rad))),
           color);
}
}  // namespace

std::vector<std::uint8_t> FlagPainter::Flag(const FlagDesign& design) {
  Raster r(kWidth, kHeight);
  // No background is laid first, so a design has to bring its own field as its first layer.
  for (const FlagPart& part : design) r.Fill(InFlag(PartShape(part)), KitColor::FromHex(part.color));
  return r.EncodePNG();
}

std::vector<std::uint8_t> FlagPainter::RegionIcon(Region region) {
  // These colours stay for a region without a case below.
  std::uint32_t field = 0x5A2D82, mark = 0xF2C230;
  switch (region) {
    case Region::Europe:
      field = 0x1D4FA3, mark = 0xF2F2F2;
      break;
    case Region::America:
      field = 0xC8102E, mark = 0xF2F2F2;
      break;
    case Region::Asia:
      field = 0xE08A00, mark = 0xF2F2F2;
      break;
    case Region::Africa:
      field = 0x138A3E, mark = 0xF6C800;
      break;
    default:
      break;
  }
  Raster r(kWidth, kHeight);
  r.Fill(Shapes::Rect(0, 0, 1, 1), KitColor::FromHex(field));
  Globe(r, KitColor::FromHex(mark));
  return r.EncodePNG();
}

std::vector<std::uint8_t> FlagPainter::Neutral() {
  Raster r(kWidth, kHeight);
  r.Fill(Shapes::Rect(0, 0, 1, 1), KitColor::FromHex(0x4A5568));
  r.Fill(InFlag(Shapes::Circle(0.75f, 0.5f, 0.3f)), KitColor::FromHex(0xF2F2F2));
  std::vector<Shapes::Point> pentagon;
  for (int i = 0; i < 5; ++i) {
    // Starts at minus a quarter turn and steps by 72 degrees; with y downwards the first corner is
    // the top one, at (0.75, 0.38).
    float a = -1.5707963f + i * 1.2566371f;
    pentagon.emplace_back(0.75f + 0.12f * std::cos(a), 0.5f + 0.12f * std::sin(a));
  }
  r.Fill(InFlag(Shapes::Polygon(pentagon)), KitColor::FromHex(0x1A1A1A));
  return r.EncodePNG();
}
