/*
 * Paints the footballer's skin, head, hair, boots, cloth, shadow, kit logos, ball and referee mask
 * by formula, and lists the colours and paths in one JSON object. Each painter sizes a Canvas and
 * hands Fill a function from texture coordinates to colour, built from the small shape helpers
 * here and from Canvas's noise and mixing. No state is kept besides the constant colour lists, so
 * the painters can run in any order. The same tone number picks the colour in Skin and Head and
 * the entry in Looks, so the order of SkinTones matters to all three.
 */
#include "BodyTextures.h"

#include <cmath>

#include "HeadModel.h"
#include "KitLayout.h"

namespace bodygen {

namespace {
constexpr float kPi = 3.14159265358979f;

// The edges may be given in either order: with a above b the result falls as x grows. Smooth(1.2,
// 0.8, x) is 1 up to 0.8, 0.5 at 1.0 and 0 from 1.2. The edges must differ, since their difference
// is the divisor.
float Smooth(float a, float b, float x) {
  float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}
// Squared distance in units of the radii: 0 at the centre, 1 on the ellipse's edge, 4 at twice the
// radius. Callers compare it with 1 or feed it to Smooth or exp without a square root.
float Ellipse(Vector2 p, Vector2 c, Vector2 r) {
  Vector2 d = (p - c) / r;
  return glm::dot(d, d);
}
// Scales the colour but leaves alpha alone; a k above 1 can push a channel past 1, which
// Canvas::Png clamps.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Distance from p to the segment a-b.
float Segment(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 ab = b - a;
  // Clamping keeps the nearest point between the ends, which gives strokes round caps. The ends
  // must differ, or this divides zero by zero.
  float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

// Strokes of the digits in a 0..1 box, as polylines.
}  // namespace

// The position in this list is the tone number. Head and Looks both split it at 2, so a colour
// inserted in the middle changes which tones count as dark and which head model they get.
const std::vector<Color>& BodyTextures::SkinTones() {
  static const std::vector<Color> tones{Canvas::Hex(0xF1C9A5), Canvas::Hex(0xD9A27A), Canvas::Hex(0xA86E48),
                                        Canvas::Hex(0x6B4128)};
  return tones;
}

const std::vector<Color>& BodyTextures::HairColours() {
  static const std::vector<Color> hair{Canvas::Hex(0x1B1512), Canvas::Hex(0x3B2416), Canvas::Hex(0x6A4124),
                                       Canvas::Hex(0xA8702F), Canvas::Hex(0xD8B36A), Canvas::Hex(0x8C3A1E),
                                       Canvas::Hex(0x9A9690)};
  return hair;
}

const std::vector<Color>& BodyTextures::BootsColours() {
  static const std::vector<Color> boots{Canvas::Hex(0x151515), Canvas::Hex(0xF2F2F2), Canvas::Hex(0xE53A1E),
                                        Canvas::Hex(0x1E6FE5), Canvas::Hex(0xC8F031), Canvas::Hex(0xF5A623),
                                        Canvas::Hex(0x23C8E5), Canvas::Hex(0xE52391)};
  return boots;
}

// The tone indexes the list unchecked, so it must be from 0 to 3. The two noises keep the
// brightness between 0.96 and 1.04, and mixing the tone into their seeds gives each skin its own
// grain.
Canvas BodyTextures::Skin(int tone) {
  Color base = SkinTones()[tone];
  Canvas c(128, 128);
  c.Fill(
      [&](Vector2 uv) {
        float k = 0.96f + 0.06f * Canvas::Noise(uv, 16, tone) + 0.02f * Canvas::Noise(uv, 64, tone + 7);
        return Shade(base, k);
      },
      1);
  return c;
}

// Lays the features over the skin one after another, so a later layer covers an earlier one: the
// mouth line must follow the lips, and the eye's rim must follow the eye. The positions come from
// HeadModel::Features, which keeps the paint lined up with the modelled shape.
Canvas BodyTextures::Head(int tone) {
  using F = HeadModel::Features;
  Color skin = SkinTones()[tone];
  // Tones 2 and 3 take lips and stubble derived from the skin colour or darker shades; Looks gives
  // the same two the second head model.
  bool dark = tone >= 2;
  Canvas c(256, 256);
  c.Fill(
      [&](Vector2 uv) {
        float k = 0.97f + 0.05f * Canvas::Noise(uv, 24, 11 + tone);
        Color col = Shade(skin, k);
        // The face is centred on u = 0.5, so taking the absolute value of f below paints both
        // halves from one set of numbers.
        float f = uv.x - 0.5f;
        // Cheeks, lips, brows and eyes at the places the head's shape gives them.
        col = Canvas::Mix(col, Shade(skin, 0.93f) * Color(1.05f, 0.9f, 0.88f),
                          0.35f * std::exp(-Ellipse({std::fabs(f), uv.y}, {0.1f, F::cheekV}, {0.05f, 0.05f})));
        float lips = Ellipse({f, uv.y}, {0, F::mouthV}, {0.04f, 0.016f});
        col = Canvas::Mix(col, dark ? Shade(skin, 0.72f) * Color(1.1f, 0.85f, 0.85f) : Color(0.72f, 0.42f, 0.4f),
                          Smooth(1.2f, 0.8f, lips));
        // The line between the lips fades out 0.6 * 0.0035 = 0.0021 above and below the mouth,
        // about one pixel of 256 in all. Sideways it ends at 0.038, just inside the lips' 0.04.
        col = Canvas::Mix(
            col, Shade(skin, 0.45f),
            Smooth(0.6f, 0.0f, std::fabs(uv.y - F::mouthV) / 0.0035f) * Smooth(1.0f, 0.6f, std::fabs(f) / 0.038f));
        float brow = Ellipse({std::fabs(f), uv.y}, {F::eyeU + 0.004f, F::browV - 0.008f}, {0.034f, 0.008f});
        col = Canvas::Mix(col, Color(0.12f, 0.08f, 0.06f), 0.85f * Smooth(1.2f, 0.7f, brow));
        float eye = Ellipse({std::fabs(f), uv.y}, {F::eyeU, F::eyeV}, {0.029f, 0.014f});
        if (eye < 1) {
          // Three nested zones: pupil below 0.3, iris below 1, white outside. The Smooth in the
          // mix then fades the outer part of the eye back into the skin.
          float iris = Ellipse({std::fabs(f), uv.y}, {F::eyeU, F::eyeV}, {0.011f, 0.013f});
          Color eyeCol = iris < 1 ? (iris < 0.3f ? Color(0.03f, 0.03f, 0.03f) : Color(0.25f, 0.16f, 0.1f))
                                  : Color(0.93f, 0.92f, 0.9f);
          col = Canvas::Mix(col, eyeCol, Smooth(1.0f, 0.75f, eye));
        }
        // The product of a falling and a rising step leaves a thin rim: nothing at 0.9 or 1.25,
        // full strength at 1.0, the eye's edge.
        col = Canvas::Mix(col, Shade(skin, 0.6f), 0.6f * Smooth(1.25f, 1.0f, eye) * Smooth(0.9f, 1.0f, eye));
        // The nostrils and the shade under the nose.
        col =
            Canvas::Mix(col, Shade(skin, 0.55f),
                        0.8f * std::exp(-Ellipse({std::fabs(f), uv.y}, {0.016f, F::noseV - 0.035f}, {0.006f, 0.005f})));
        // Stubble where the beard grows, faint.
        float beard = Smooth(F::cheekV - 0.01f, F::chinV + 0.015f, uv.y) * Smooth(0.2f, 0.08f, std::fabs(f)) *
                      (1 - Smooth(0.8f, 0.3f, lips));
        // The last factor of beard is 0 inside the lips, which keeps the stubble off them, and the
        // fine noise breaks it into grains.
        col = Canvas::Mix(col, Shade(skin, dark ? 0.8f : 0.85f), 0.35f * beard * Canvas::Noise(uv, 96, 3));
        // Ears are shaded inside.
        for (float ear : {0.25f, 0.75f})
          col = Canvas::Mix(col, Shade(skin, 0.8f), 0.5f * std::exp(-Ellipse(uv, {ear, F::earV}, {0.012f, 0.04f})));
        return col;
      },
      1);
  return c;
}

Canvas BodyTextures::Hair() {
  Canvas c(128, 128);
  c.Fill(
      [](Vector2 uv) {
        // Stretching u by 6 and shrinking v to 0.6 makes each noise cell ten times longer along v,
        // which reads as strands. The 192 cells across are six whole periods of 32, so the pattern
        // meets itself at the u seam.
        float strands = 0.75f + 0.25f * Canvas::Noise({uv.x * 6, uv.y * 0.6f}, 32, 21);
        float fine = 0.9f + 0.1f * Canvas::Hash(static_cast<int>(uv.x * 256), static_cast<int>(uv.y * 24), 4);
        float k = strands * fine;
        // Grey only, between about 0.67 and 1; the hair colours are listed apart from the texture
        // in Looks.
        return Color(k, k, k, 1);
      },
      1);
  return c;
}

Canvas BodyTextures::Boots() {
  Canvas c(128, 128);
  c.Fill([](Vector2 uv) {
    // around: 0 and 1 under the sole, 0.5 on top; along: heel to toe.
    float fromSole = std::fabs(uv.x - 0.5f) * 2;
    // fromSole is 0 on top and 1 underneath, so this dark band covers u below 0.11 and above 0.89.
    if (fromSole > 0.78f) return Color(0.12f, 0.12f, 0.12f, 1);
    float k = 0.92f + 0.06f * Canvas::Noise(uv, 32, 9);
    // The stripe's centre moves toward the toe as it goes down the side: v is 0.35 where fromSole
    // is 0.45 and about 0.55 where the sole begins. It appears on both sides because fromSole is
    // symmetric.
    bool stripe = std::fabs(uv.y - 0.35f - (fromSole - 0.45f) * 0.6f) < 0.035f && fromSole > 0.35f;
    if (stripe) k *= 0.35f;
    if (uv.y > 0.82f && fromSole < 0.3f) k *= 0.96f;
    return Color(k, k, k, 1);
  });
  return c;
}

Canvas BodyTextures::Knit() {
  Canvas c(128, 128);
  c.Fill(
      [](Vector2 uv) {
        // With 32 ribs on 128 pixels each rib gets four: two light and two dark. A narrower canvas
        // would leave too few pixels to show them.
        float rib = 0.5f + 0.5f * std::sin(uv.x * 2 * kPi * 32);
        float k = 0.86f + 0.1f * rib * rib + 0.04f * Canvas::Noise(uv, 32, 5);
        return Color(k, k, k, 1);
      },
      1);
  return c;
}

Canvas BodyTextures::Shadow() {
  Canvas c(64, 64);
  c.Fill(
      [](Vector2 uv) {
        // Distance from the centre, 1 at the middle of each side. Alpha holds 0.55 out to 0.25 and
        // reaches 0 at 1, so the corners are empty and the blob shows no square outline.
        float d = glm::length(uv - Vector2(0.5f)) * 2;
        return Color(0, 0, 0, 0.55f * Smooth(1.0f, 0.25f, d));
      },
      1);
  return c;
}

Canvas BodyTextures::Clear() {
  Canvas c(4, 4);
  c.Fill([](Vector2) { return Color(0, 0, 0, 0); });
  return c;
}

Canvas BodyTextures::KitLogo(int edition) {
  Canvas c(64, 64);
  c.Fill([edition](Vector2 uv) {
    Vector2 p = (uv - Vector2(0.5f)) * 2.0f;
    // Coordinates run from -1 to 1 here. Edition 0 takes the nearer of two strokes, which joins
    // them into one shape; any other number gives a ring of radius 0.5, and only edition 1 adds
    // the tail.
    float d = edition == 0 ? std::min(Segment(p, {-0.6f, 0.5f}, {0.6f, 0.5f}), Segment(p, {0, 0.5f}, {-0.2f, -0.6f}))
                           : std::fabs(glm::length(p - Vector2(0.0f, 0.05f)) - 0.5f);
    float tail = Segment(p, {0.25f, -0.25f}, {0.65f, -0.65f});
    if (edition == 1) d = std::min(d, tail);
    // The colour is white throughout and alpha alone carries the shape: solid within 0.12 of a
    // stroke's middle, gone at 0.2.
    return Color(1, 1, 1, Smooth(0.2f, 0.12f, d));
  });
  return c;
}

Canvas BodyTextures::Ball() {
  Canvas c(128, 64);
  c.Fill([](Vector2 uv) {
    // The product peaks in 6 cells across and 3 up, giving 18 dark spots. It is zero at u = 0 and
    // u = 1, so no spot is cut by the seam.
    float cell = std::fabs(std::sin(uv.x * 2 * kPi * 3) * std::sin(uv.y * kPi * 3));
    return cell > 0.8f ? Color(0.1f, 0.1f, 0.12f, 1) : Color(0.96f, 0.96f, 0.96f, 1);
  });
  return c;
}

Canvas BodyTextures::RefereeMask() {
  Canvas c(256, 256);
  c.Fill([](Vector2 uv) {
    // The upper bounds are excluded, so regions that share an edge never both claim a point.
    auto in = [&](const KitLayout::Region& r) { return uv.x >= r.u0 && uv.x < r.u1 && uv.y >= r.v0 && uv.y < r.v1; };
    if (in(KitLayout::shirt)) {
      // Height within the shirt region, 0 to 1, so the band above 0.95 and the pocket's height
      // follow the region if it moves; the pocket's u of 0.42 is absolute.
      float v = (uv.y - KitLayout::shirt.v0) / (KitLayout::shirt.v1 - KitLayout::shirt.v0);
      bool pocket = std::fabs(uv.x - 0.42f) < 0.035f && v > 0.62f && v < 0.72f;
      return v > 0.95f || pocket ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1);
    }
    // The sleeve's band is set by fixed numbers and starts at v = 0.3 + 0.85 * 0.15 = 0.4275,
    // whatever the regions say.
    if (in(KitLayout::sleeveLeft) || in(KitLayout::sleeveRight))
      return (uv.y - 0.3f) / 0.15f > 0.85f ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1);
    if (in(KitLayout::socksLeft) || in(KitLayout::socksRight)) return Color(0, 0, 1, 1);
    return Color(0, 0, 0, 1);
  });
  return c;
}

platform::Json BodyTextures::Looks() {
  auto hex = [](Color c) {
    char s[8];
    // Six digits and the terminator fit the buffer as long as the channels lie in 0..1, as those
    // made by Canvas::Hex do. Rounding returns the original byte: 0xF1 becomes 0.945 and then 241
    // again.
    std::snprintf(s, sizeof s, "%02X%02X%02X", static_cast<int>(std::lround(c.r * 255)),
                  static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)));
    return std::string(s);
  };
  platform::Json skins = platform::Json::array(), hair = platform::Json::array(), boots = platform::Json::array();
  for (size_t i = 0; i < SkinTones().size(); ++i)
    skins.push_back({{"skin", i},
                     {"color", hex(SkinTones()[i])},
                     {"bodyTexture", "textures/body/skin_" + std::to_string(i) + ".png"},
                     {"headTexture", "textures/body/head_" + std::to_string(i) + ".png"},
                     {"headModel", i < 2 ? "models/head1.glb" : "models/head2.glb"}});
  for (Color c : HairColours()) hair.push_back(hex(c));
  for (Color c : BootsColours()) boots.push_back(hex(c));
  platform::Json styles = platform::Json::array();
  // Head 0 is the bald one and has no node, so hair style i becomes head i + 1 with node "h1" and
  // up. HairNames must hold at least kHairStyles names.
  styles.push_back({{"head", 0}, {"node", nullptr}, {"style", "bald"}});
  for (int i = 0; i < HeadModel::kHairStyles; ++i)
    styles.push_back({{"head", i + 1}, {"node", "h" + std::to_string(i + 1)}, {"style", HeadModel::HairNames()[i]}});
  return {{"skins", skins},
          {"hairColors", hair},
          {"hairTexture", "textures/body/hair.png"},
          {"hairStyles", styles},
          {"bootsColors", boots},
          {"bootsTexture", "textures/body/boots.png"},
          {"clothTexture", "textures/body/cloth.png"},
          {"shadowTexture", "textures/body/shadow.png"},
          {"clearTexture", "textures/body/clear.png"},
          {"mainJerseyTexture", "textures/kits/kit_default.png"},
          {"numbers", {{"folder", "resources/Numbers"}, {"count", kNumbers}, {"first", "001.png"}}},
          {"kitLogos", {{"KVZ", "textures/body/kitlogo_kvz.png"}, {"QDN", "textures/body/kitlogo_qdn.png"}}},
          {"armbandColors", {"FF0000", "FFEB04", "0000FF"}},
          {"gkGlovesColor", "F2F2F2"},
          {"referee",
           {{"mask", "textures/kits/referee.png"},
            {"kits",
             {{"1A1A1A", "F2F2F2", "1A1A1A", "1A1A1A"},
              {"F5E614", "1A1A1A", "1A1A1A", "1A1A1A"},
              {"E5322B", "1A1A1A", "1A1A1A", "1A1A1A"},
              {"4FB3E8", "1A1A1A", "1A1A1A", "1A1A1A"},
              {"2BB34A", "1A1A1A", "1A1A1A", "1A1A1A"}}}}},
          {"ball", "textures/body/ball.png"}};
}

}  // namespace bodygen
