/*
 * Paints competition logos, choosing a motif by the kind of competition, the kind of teams, the
 * country and the region. Paint makes that choice and passes the raster to one motif method, which
 * stacks fills from the dark outline inwards. Club competitions of a country take that country's
 * colour and the others a region's. Numerals come from a glyph set held by the painter, which
 * Paint only reads.
 */
#include "LogoPainter.h"

#include <cmath>

#include "Countries.h"
#include "CrestPainter.h"
#include "Shapes.h"

namespace {
const KitColor kGold = KitColor::FromHex(0xE0B53A);
const KitColor kSilver = KitColor::FromHex(0xC9CED6);
const KitColor kBronze = KitColor::FromHex(0xB8794A);
const KitColor kWhite = KitColor::FromHex(0xF7F7F7);
const KitColor kInk = KitColor::FromHex(0x0E1A2E);

KitColor RegionColor(Region r) {
  switch (r) {
    case Region::Europe:
      return KitColor::FromHex(0x1B3A7A);
    case Region::America:
      return KitColor::FromHex(0x9B1028);
    case Region::Asia:
      return KitColor::FromHex(0x8A4300);
    case Region::Africa:
      return KitColor::FromHex(0x0F6B32);
    default:
      return KitColor::FromHex(0x4B2A7B);
  }
}

// The deeper of a country's two team colours, for its competitions.
KitColor CountryColor(const std::string& code) {
  const Country* c = Countries::Find(code);
  // An unknown country code gets the default region colour.
  if (!c) return RegionColor(Region::None);
  KitColor a = KitColor::FromHex(c->kit1), b = KitColor::FromHex(c->kit2);
  return a.Lightness() < b.Lightness() ? a : b;
}

bool EndsWith(const std::string& s, const char* suffix) {
  std::string t(suffix);
  // The length test comes first because the unsigned subtraction would wrap for a text shorter
  // than the suffix.
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}
}  // namespace

void LogoPainter::Trophy(Raster& r, float s, float dy) {
  auto at = [&](Raster::Shape shape) {
    // Scales by s about the centre and then moves down by dy. With 0.8 and 0.02 the foot of the
    // base, drawn at 0.76, ends up at 0.52 + 0.26 * 0.8 = 0.728.
    return Shapes::Mapped(std::move(shape), 1 / s, 0.5f - 0.5f / s, 1 / s, 0.5f - (0.5f + dy) / s);
  };
  // The bowl is the lower half of an ellipse, from its centre line at 0.3 down to 0.54, so it
  // overlaps the stem that starts at 0.52.
  r.Fill(at(Shapes::Intersect(Shapes::Ellipse(0.5f, 0.3f, 0.2f, 0.24f), Shapes::Rect(0, 0.3f, 1, 1))), kGold);
  r.Fill(at(Shapes::Rect(0.28f, 0.27f, 0.72f, 0.32f)), kGold);
  // Each handle is a ring cut off near the bowl's side, so just its outer part is drawn.
  r.Fill(at(Shapes::Intersect(Shapes::Ring(0.3f, 0.38f, 0.09f, 0.035f), Shapes::Rect(0, 0, 0.32f, 1))), kGold);
  r.Fill(at(Shapes::Intersect(Shapes::Ring(0.7f, 0.38f, 0.09f, 0.035f), Shapes::Rect(0.68f, 0, 1, 1))), kGold);
  r.Fill(at(Shapes::Rect(0.46f, 0.52f, 0.54f, 0.64f)), kGold);
  r.Fill(at(Shapes::Rect(0.37f, 0.63f, 0.63f, 0.69f)), kGold);
  r.Fill(at(Shapes::Rect(0.33f, 0.69f, 0.67f, 0.76f)), kGold);
}

void LogoPainter::League(Raster& r, const OrgData& org) const {
  // Levels other than 1 and 2 share bronze.
  KitColor ring = org.level == 1 ? kGold : org.level == 2 ? kSilver : kBronze;
  r.Fill(Shapes::Circle(0.5f, 0.5f, 0.47f), kInk);
  r.Fill(Shapes::Circle(0.5f, 0.5f, 0.44f), ring);
  // Covers the middle of the metal disc and leaves a ring from 0.37 to 0.44.
  r.Fill(Shapes::Circle(0.5f, 0.5f, 0.37f), CountryColor(org.country));
  r.Fill(Shapes::Star(0.5f, 0.24f, 0.07f), ring);
  GlyphSet::Mask m = _numerals.Text(std::to_string(org.level));
  // Half the mask's size is taken off so that the numeral is centred across and around 0.56 of the
  // height.
  r.Blend(m.coverage, m.width, m.height, (kSize - m.width) / 2, static_cast<int>(kSize * 0.56f) - m.height / 2, kWhite);
}

void LogoPainter::Cup(Raster& r, KitColor field) {
  r.Fill(CrestPainter::Grown(CrestPainter::Outline::Pointed, 1.08f), kInk);
  r.Fill(CrestPainter::Body(CrestPainter::Outline::Pointed), field);
  Trophy(r, 0.8f, 0.02f);
}

void LogoPainter::Continental(Raster& r, const OrgData& org) {
  // The end of the code alone decides between gold and silver.
  bool stars = EndsWith(org.code, "SL");
  KitColor metal = stars ? kGold : kSilver;
  r.Fill(Shapes::Circle(0.5f, 0.5f, 0.47f), kInk);
  r.Fill(Shapes::Circle(0.5f, 0.5f, 0.44f), RegionColor(org.region));
  r.Fill(Shapes::Ring(0.5f, 0.5f, 0.4f, 0.03f), metal);
  r.Fill(Shapes::Star(0.5f, 0.52f, 0.22f), metal);
  const float pi = 3.14159265f;
  for (int i = 0; i < 8; ++i) {
    float a = -pi / 2 + i * pi / 4;
    // The top place, at (0.5, 0.19), stays empty, which leaves seven small stars.
    if (i == 0) continue;
    r.Fill(Shapes::Star(0.5f + 0.31f * std::cos(a), 0.5f + 0.31f * std::sin(a), 0.045f), metal);
  }
}

void LogoPainter::Nations(Raster& r, KitColor field) {
  r.Fill(Shapes::Circle(0.5f, 0.5f, 0.47f), kInk);
  r.Fill(Shapes::Circle(0.5f, 0.5f, 0.44f), field);
  r.Fill(Shapes::Circle(0.5f, 0.5f, 0.26f), kWhite);
  std::vector<Shapes::Point> pentagon;
  for (int i = 0; i < 5; ++i) {
    // The first corner points up, at (0.5, 0.4), and the others follow in steps of 72 degrees.
    float a = -1.5707963f + i * 1.2566371f;
    pentagon.emplace_back(0.5f + 0.1f * std::cos(a), 0.5f + 0.1f * std::sin(a));
  }
  r.Fill(Shapes::Polygon(pentagon), kInk);
  r.Fill(Shapes::Ring(0.5f, 0.5f, 0.36f, 0.025f), kWhite);
}

void LogoPainter::Globe(Raster& r) {
  r.Fill(Shapes::Circle(0.5f, 0.5f, 0.47f), kInk);
  r.Fill(Shapes::Circle(0.5f, 0.5f, 0.44f), RegionColor(Region::World));
  const float w = 0.03f;
  r.Fill(Shapes::Ring(0.5f, 0.5f, 0.34f, w), kGold);
  r.Fill(Shapes::Subtract(Shapes::Ellipse(0.5f, 0.5f, 0.15f, 0.34f), Shapes::Ellipse(0.5f, 0.5f, 0.15f - w, 0.34f - w)),
         kGold);
  // The bars span the whole width and are clipped to the globe's circle.
  for (float y : {0.38f, 0.5f, 0.62f})
    r.Fill(Shapes::Intersect(Shapes::Rect(0, y - w / 2, 1, y + w / 2), Shapes::Circle(0.5f, 0.5f, 0.34f)), kGold);
}

std::vector<std::uint8_t> LogoPainter::Paint(const OrgData& org) const {
  Raster r(kSize, kSize);
  bool clubs = org.teamType == TeamType::Club;
  // The order of the tests matters: leagues are settled first, so the club branches below see
  // other competitions, and a club competition counts as continental just when its country is not
  // a club country.
  if (org.type == OrgType::League && clubs) {
    League(r, org);
  } else if (org.type == OrgType::League) {
    Nations(r, RegionColor(org.region));
  } else if (clubs && Countries::IsClubCountry(org.country)) {
    Cup(r, CountryColor(org.country));
  } else if (clubs) {
    Continental(r, org);
  } else if (org.region == Region::World) {
    Globe(r);
  } else {
    Cup(r, RegionColor(org.region));
  }
  return r.EncodePNG();
}
