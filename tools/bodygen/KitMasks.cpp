/*
 * Paints the mask for a kit design and the plain cloth texture, and lists the designs as JSON.
 * Designs holds one table of names, groups and pattern functions. Paint finds which part of the
 * kit a texture point lies on with In, then asks the design's pattern about the shirt and, where
 * the design allows it, the sleeves. Describe reads the same table, so a new entry is listed
 * without further changes, but Paint also treats three designs by name, and renaming those changes
 * their sleeves.
 */
#include "KitMasks.h"

#include <cmath>

#include "KitLayout.h"

namespace bodygen {

namespace {
constexpr float kPi = 3.14159265358979f;

// The front's coordinate across the chest: +1 at his right side, -1 at his left, with the back
// seen as the front's continuation.
float Across(float su) { return std::clamp((0.5f - su) / 0.25f, -2.0f, 2.0f); }
// The limits are the side seams, where Across gives +1 and -1; the back runs on from there to +2
// and -2.
bool Front(float su) { return su > 0.25f && su < 0.75f; }
float Frac(float v) { return v - std::floor(v); }
bool Band(float v, float from, float to) { return v >= from && v < to; }

const Color kShirt{1, 0, 0, 1}, kPattern{0, 1, 0, 1}, kSocks{0, 0, 1, 1}, kShorts{0, 0, 0, 1};

// The upper edges are left out so that neighbours don't both claim a point: v 0.45 is shirt, not
// sleeve. u and v are written only when the result is true.
bool In(const KitLayout::Region& r, Vector2 uv, float& u, float& v) {
  if (uv.x < r.u0 || uv.x >= r.u1 || uv.y < r.v0 || uv.y >= r.v1) return false;
  u = (uv.x - r.u0) / (r.u1 - r.u0);
  v = (uv.y - r.v0) / (r.v1 - r.v0);
  return true;
}
}  // namespace

const std::vector<KitMasks::Design>& KitMasks::Designs() {
  using G = Group;
  // The last flag given in an entry is patternedSleeves, which is true when left out. Stripes are
  // counted by cutting su times 14 or 20 to a whole number and colouring the odd ones; the even
  // count makes the first and last stripe differ where they meet at the back's centre.
  static const std::vector<Design> d{
      {"plain", G::Club, "one colour, trimmed collar and cuffs", [](float, float) { return false; }},
      {"stripes", G::Club, "broad vertical stripes",
       [](float su, float) { return static_cast<int>(su * 14) % 2 == 1; }},
      {"hoops", G::Club, "horizontal hoops", [](float, float sv) { return static_cast<int>(sv * 7.5f) % 2 == 1; }},
      {"halves", G::Club, "halves, his left side in the second colour", [](float su, float) { return su >= 0.5f; },
       true},
      {"sash", G::Club, "a sash from the left shoulder to the right hip",
       [](float su, float sv) { return std::fabs(sv - 0.5f + 0.42f * Across(su)) < 0.13f; }, false},
      {"chevron", G::Club, "a chevron across the chest",
       [](float su, float sv) { return Front(su) && std::fabs(sv - (0.8f - 0.28f * std::fabs(Across(su)))) < 0.075f; },
       false},
      {"quarters", G::Club, "quartered", [](float su, float sv) { return (su < 0.5f) == (sv < 0.55f); }},
      {"pinstripes", G::Club, "thin pinstripes", [](float su, float) { return Frac(su * 28) < 0.18f; }, false},
      {"band", G::Club, "a broad band across the chest", [](float, float sv) { return Band(sv, 0.56f, 0.72f); }, false},
      {"sleeves", G::Club, "body in one colour, sleeves in the other", [](float, float) { return false; }, true},
      {"centre", G::Club, "one broad stripe down the middle",
       [](float su, float) { return std::fabs(Across(su)) < 0.32f || su < 0.08f || su > 0.92f; }, false},
      {"gk_plain", G::Goalkeeper, "one colour with trim", [](float, float) { return false; }},
      {"gk_shoulders", G::Goalkeeper, "shoulders and sleeves in the second colour",
       [](float, float sv) { return sv > 0.76f; }, true},
      {"gk_sides", G::Goalkeeper, "side panels",
       [](float su, float) { return std::fabs(std::fabs(Across(su)) - 1) < 0.22f; }, false},
      {"gk_chest", G::Goalkeeper, "a chest band", [](float, float sv) { return Band(sv, 0.5f, 0.68f); }, false},
      {"gk_diagonal", G::Goalkeeper, "diagonal stripes",
       [](float su, float sv) { return Frac(su * 6 + sv * 1.6f) < 0.32f; }},
      {"gk_fade", G::Goalkeeper, "broken hoops fading up the shirt",
       [](float su, float sv) { return Frac(sv * 9) < 0.5f * (1 - sv) + 0.1f * std::sin(su * 2 * kPi * 3); }, false},
      {"nt_plain", G::National, "one colour, collar and cuffs trimmed", [](float, float) { return false; }},
      {"nt_collar", G::National, "a V collar and sleeve bands",
       [](float su, float sv) {
         // The line drops from 0.9 at the side seams to 0.72 at the centre front, which draws the
         // V.
         return Front(su) && std::fabs(sv - (0.9f - 0.18f * (1 - std::fabs(Across(su))))) < 0.03f;
       },
       true},
      {"nt_sash", G::National, "a sash from the right shoulder to the left hip",
       [](float su, float sv) { return std::fabs(sv - 0.5f - 0.42f * Across(su)) < 0.11f; }, false},
      {"nt_cross", G::National, "a cross set towards the left",
       [](float su, float sv) { return std::fabs(Across(su) + 0.35f) < 0.16f || Band(sv, 0.56f, 0.66f); }, false},
      {"nt_stripes", G::National, "narrow stripes", [](float su, float) { return static_cast<int>(su * 20) % 2 == 1; }},
      {"nt_hoops", G::National, "narrow hoops", [](float, float sv) { return static_cast<int>(sv * 11) % 2 == 1; }},
      {"nt_halves", G::National, "halves, his right side in the second colour",
       [](float su, float) { return su < 0.5f; }, true},
      {"nt_sides", G::National, "side stripes from the arms down",
       [](float su, float) { return std::fabs(std::fabs(Across(su)) - 1) < 0.1f; }, true},
  };
  return d;
}

Canvas KitMasks::Paint(const Design& design) {
  Canvas c(kSize, kSize);
  c.Fill(
      [&](Vector2 uv) {
        float u, v;
        if (In(KitLayout::shirt, uv, u, v)) {
          // The collar and hem are decided before the pattern, so stripes and hoops stop at the
          // trim.
          if (v > 0.955f || v < 0.025f) return design.plainCollar ? kShirt : kPattern;
          return design.pattern(u, v) ? kPattern : kShirt;
        }
        for (const auto* sleeve : {&KitLayout::sleeveLeft, &KitLayout::sleeveRight})
          if (In(*sleeve, uv, u, v)) {
            // The cuff comes before the designs known by name, so they keep their trim as well.
            if (v > 0.86f) return kPattern;
            bool right = sleeve == &KitLayout::sleeveRight;
            // This design's pattern is false everywhere, so the general rule below would leave the
            // sleeves in the shirt's colour.
            if (design.name == "sleeves") return kPattern;
            if (design.name == "halves") return right ? kShirt : kPattern;
            if (design.name == "nt_halves") return right ? kPattern : kShirt;
            // A sleeve takes the pattern at its own side seam, from height 0.85 down to about 0.68
            // at the cuff. Hoops therefore ring the arm, while vertical stripes give one colour
            // per sleeve: 0.25 * 14 falls in stripe 3, coloured, and 0.75 * 14 in stripe 10,
            // plain.
            return design.patternedSleeves && design.pattern(right ? 0.25f : 0.75f, 0.85f - v * 0.2f) ? kPattern
                                                                                                      : kShirt;
          }
        for (const auto* socks : {&KitLayout::socksLeft, &KitLayout::socksRight})
          if (In(*socks, uv, u, v)) return Band(v, 0.82f, 0.9f) ? kPattern : kSocks;
        for (const auto* shorts : {&KitLayout::shortsLeft, &KitLayout::shortsRight})
          if (In(*shorts, uv, u, v)) return v < 0.1f ? kPattern : kShorts;
        if (In(KitLayout::shorts, uv, u, v)) return v > 0.9f ? kPattern : kShorts;
        // The regions cover the square up to but not including 1, so this answers for points on
        // the far edges.
        return kShorts;
      },
      1);
  return c;
}

Canvas KitMasks::Cloth() {
  Canvas c(512, 512);
  c.Fill(
      [](Vector2 uv) {
        float u, v;
        // The factor 512 is the canvas size, so the finest grain changes from pixel to pixel; the
        // two must change together.
        float shade = 0.94f + 0.05f * Canvas::Noise(uv, 64, 3) +
                      0.02f * Canvas::Hash(static_cast<int>(uv.x * 512), static_cast<int>(uv.y * 512), 5);
        if (In(KitLayout::shirt, uv, u, v)) {
          float seam = std::min({std::fabs(u - 0.25f), std::fabs(u - 0.75f)});
          // The darkening fades in a straight line to nothing 0.006 from the seam; halfway, at
          // 0.003, it is 0.06.
          shade -= 0.12f * std::max(0.0f, 1 - seam / 0.006f);
          // The crease lies at the height where Paint starts the collar trim, so shading and
          // colour change together.
          shade -= 0.06f * std::max(0.0f, 1 - std::fabs(v - 0.955f) / 0.01f);
          // The even power makes both halves of the wave darken, giving 18 narrow folds around the
          // body, which slant with v and fade out towards the shoulders.
          shade -= 0.05f * std::pow(std::sin(u * 2 * kPi * 9 + v * 4), 8.0f) * (1 - v);  // folds at the waist
        } else if (In(KitLayout::shorts, uv, u, v) || In(KitLayout::shortsLeft, uv, u, v) ||
                   In(KitLayout::shortsRight, uv, u, v)) {
          shade -= 0.05f * std::pow(std::sin(u * 2 * kPi * 5), 6.0f);
        } else {
          // The squared sine peaks twice per wave, so 80 ribs fit the texture's height, each at
          // most 0.025 darker. Whole sleeves come here too, since only shirt and shorts are tested
          // above.
          shade -= 0.05f * std::pow(std::sin(uv.y * 2 * kPi * 40), 2.0f) * 0.5f;  // ribbed socks and cuffs
        }
        return Color(shade, shade, shade, 1);
      },
      1);
  return c;
}

platform::Json KitMasks::Describe() {
  // The three arrays exist from the start, so a group without designs would still be listed, as an
  // empty array.
  platform::Json groups{{"club", platform::Json::array()},
                        {"goalkeeper", platform::Json::array()},
                        {"national", platform::Json::array()}};
  for (const auto& d : Designs()) {
    const char* g = d.group == Group::Club ? "club" : d.group == Group::Goalkeeper ? "goalkeeper" : "national";
    groups[g].push_back({{"name", d.name}, {"texture", "textures/kits/" + d.name + ".png"}, {"look", d.look}});
  }
  return groups;
}

}  // namespace bodygen
