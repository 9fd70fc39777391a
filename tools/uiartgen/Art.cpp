/*
 * Builds the interface's images from signed distance shapes and writes them as PNG files.
 * InterfaceArt composes each picture from Shape functions, Paint samples them into RGBA bytes, and
 * WriteArt encodes and saves the results one by one. Coordinates are in pixels with y pointing up,
 * and row 0 is the bottom row. Paint evaluates a shape once for most pixels far from an edge, so a
 * helper that alters a shape must keep its distance in pixels and never too large.
 */
#include "Art.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "Shape.h"
#include "platform/Files.h"
#include "platform/Texture.h"

namespace uiartgen {

namespace {

using platform::Color;

constexpr int kIconSize = 64;    // pixels, one unit a pixel
constexpr float kStroke = 3.5f;  // half the width of an icon's lines
constexpr int kSamples = 4;      // per pixel and axis, for smooth edges
// The outermost sample is 0.375 from the centre on each axis, so 0.53 away diagonally; the rest is
// margin. Raising kSamples moves the samples outward, but never beyond 0.71.
constexpr float kSureDistance = 0.75f;  // from a pixel's centre: no edge passes through it

// A fill for the points where the shape's distance is zero or less. Later layers in a list cover
// earlier ones.
struct Layer {
  Shape shape;
  Color color;
};

// Paints layers over a transparent image, each blended by its coverage.
std::vector<std::uint8_t> Paint(int width, int height, const std::vector<Layer>& layers) {
  // Widened before multiplying, so the byte count is not computed in int.
  std::vector<std::uint8_t> rgba(static_cast<size_t>(width) * height * 4, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Color out(0, 0, 0, 0);
      for (const Layer& l : layers) {
        // Every sample lies within 0.53 of the pixel's centre, and the shapes' distances never
        // overstate: a centre farther than that from the edge has all its samples on one side.
        float centre = l.shape({x + 0.5f, y + 0.5f});
        int in = 0;
        // Settles the pixel with one evaluation instead of seventeen.
        if (std::abs(centre) > kSureDistance) {
          in = centre < 0 ? kSamples * kSamples : 0;
        } else {
          for (int sy = 0; sy < kSamples; ++sy)
            for (int sx = 0; sx < kSamples; ++sx)
              if (l.shape({x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples}) <= 0) ++in;
        }
        // Coverage scales the layer's own alpha: 8 of 16 samples inside at alpha 0.22 give 0.11.
        float a = l.color.a * in / float(kSamples * kSamples);
        // What shows through of the layers below. Red at half coverage over opaque yellow gives a
        // = 0.5, keep = 0.5 and alpha = 1, an even mix of the two.
        float keep = out.a * (1 - a);
        float alpha = a + keep;
        // Nothing painted here yet; going on would divide by zero below.
        if (alpha <= 0) continue;
        // Dividing by alpha keeps the colour straight, not premultiplied, so a half-covered white
        // edge stays white and only its alpha falls.
        out = Color((l.color.r * a + out.r * keep) / alpha, (l.color.g * a + out.g * keep) / alpha,
                    (l.color.b * a + out.b * keep) / alpha, alpha);
      }
      std::uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      const float channels[] = {out.r, out.g, out.b, out.a};
      for (int c = 0; c < 4; ++c) p[c] = static_cast<std::uint8_t>(std::lround(std::clamp(channels[c], 0.0f, 1.0f) * 255));
    }
  return rgba;
}

// Pure white with the shape in the alpha channel, so a tint multiplied in gives exactly the tint's
// colour.
ArtImage Icon(const std::string& name, Shape shape) {
  return {name + ".png", kIconSize, kIconSize, Paint(kIconSize, kIconSize, {{std::move(shape), Color::White()}})};
}

ArtImage Coloured(const std::string& name, std::vector<Layer> layers) {
  return {name + ".png", kIconSize, kIconSize, Paint(kIconSize, kIconSize, layers)};
}

// The two points must differ, or normalize has no direction to return. Each barb goes 13 back and
// 13 sideways, which is 45 degrees: an arrow from (14, 32) to (50, 32) has barbs ending at (37,
// 45) and (37, 19).
Shape Arrow(Vector2 from, Vector2 to) {
  Vector2 dir = glm::normalize(to - from), side(-dir.y, dir.x);
  float head = 13;
  return Union({Segment(from, to, kStroke), Segment(to, to - dir * head + side * head, kStroke),
                Segment(to, to - dir * head - side * head, kStroke)});
}

Shape Gear() {
  Vector2 c(32, 32);
  std::vector<Shape> parts{Ring(c, 13, 9)};
  // The upright tooth spans 12 to 22 from the centre and the ring 8.5 to 17.5, so each turned copy
  // overlaps the ring and stands 4.5 out of it.
  for (int i = 0; i < 8; ++i) parts.push_back(Turned(Box({28, 44}, {36, 54}, 2), c, i * 45.0f));
  return Cut(Union(std::move(parts)), Disc(c, 7));
}

Shape Footprint() {
  // A right foot: the sole leaning in, the big toe on the inside (left).
  std::vector<Shape> parts{Turned(Box({24, 8}, {40, 42}, 8), {32, 25}, -8)};
  // Paired by index with the radii below; both lists need five entries.
  const Vector2 toes[] = {{26, 48}, {33, 51}, {39, 49}, {44, 45}, {47, 40}};
  const float sizes[] = {5, 3.6f, 3.2f, 2.8f, 2.5f};
  for (int i = 0; i < 5; ++i) parts.push_back(Disc(toes[i], sizes[i]));
  return Union(std::move(parts));
}

Shape Scaled(Shape shape, Vector2 about, float factor) {
  return [=](Vector2 p) { return shape(about + (p - about) / factor) * factor; };
}

Shape Moved(Shape shape, Vector2 by) {
  return [=](Vector2 p) { return shape(p - by); };
}

// Turns about the card's own middle, so lo is its corner before turning: (20, 15) puts the middle
// at (32, 32), the centre of an icon.
Layer Card(Vector2 lo, float turn, Color color) {
  return {Turned(Box(lo, lo + Vector2(24, 34), 4), lo + Vector2(12, 17), turn), color};
}

ArtImage Palette() {
  constexpr int w = 256, h = 160;
  constexpr float corner = 14;
  Shape outline = Box({0, 0}, {float(w), float(h)}, corner);
  // Only the alpha of this image is used, for the smooth rounded corners.
  std::vector<std::uint8_t> mask = Paint(w, h, {{outline, Color::White()}});
  std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float rgb[3];
      // Sampled at pixel centres, so the first column is 0.5 / 256 across rather than 0.
      PaletteColor((x + 0.5f) / w, (y + 0.5f) / h, rgb);
      size_t i = (static_cast<size_t>(y) * w + x) * 4;
      for (int c = 0; c < 3; ++c) rgba[i + c] = static_cast<std::uint8_t>(std::lround(rgb[c] * 255));
      // Colour is written under the clear corners too; only alpha cuts them off.
      rgba[i + 3] = mask[i + 3];
    }
  return {"palette.png", w, h, std::move(rgba)};
}

// Corner 0 is at the top and the rest follow clockwise, 60 degrees apart: corner 1 is at 30
// degrees, upper right.
Vector2 HexCorner(Vector2 centre, float radius, int i) {
  float a = glm::radians(90.0f - 60.0f * i);
  return centre + radius * Vector2(std::cos(a), std::sin(a));
}

ArtImage Web() {
  constexpr int size = 256;
  Vector2 c(size / 2.0f);
  // Two pixels of margin keep the outer line, 0.8 to each side, inside the image.
  float outer = size / 2.0f - 2;
  std::vector<Vector2> rim;
  for (int i = 0; i < 6; ++i) rim.push_back(HexCorner(c, outer, i));
  std::vector<Layer> layers{{Polygon(rim), Color(1, 1, 1, 0.06f)}};
  for (float share : {0.25f, 0.5f, 0.75f, 1.0f}) {
    std::vector<Vector2> hex;
    // A polyline does not close itself, so the seventh point repeats the first.
    for (int i = 0; i <= 6; ++i) hex.push_back(HexCorner(c, outer * share, i % 6));
    layers.push_back({Polyline(hex, 0.8f), Color(1, 1, 1, share == 1 ? 0.5f : 0.22f)});
  }
  // Separate layers, so alphas build up where lines cross: 0.22 over 0.22 gives about 0.39.
  for (int i = 0; i < 6; ++i) layers.push_back({Segment(c, HexCorner(c, outer, i), 0.8f), Color(1, 1, 1, 0.22f)});
  return {"web.png", size, size, Paint(size, size, layers)};
}

ArtImage RotatorRing() {
  constexpr int size = 256;
  Vector2 c(size / 2.0f);
  float r = 112;
  // A ring with a gap each side and an arrow head at each gap, turning the same way.
  Shape ring = Cut(Ring(c, r, 6), Union({Box({0, 118}, {24, 138}), Box({232, 118}, {256, 138})}));
  std::vector<Shape> parts{ring};
  for (float side : {-1.0f, 1.0f}) {
    // On the left this is 14 above the centre line and the head points up; on the right it is 14
    // below and points down. Together they read as clockwise. Flipping only one sign would make
    // the heads disagree.
    Vector2 tip = c + Vector2(side * r, side * -14);
    parts.push_back(Polygon({tip + Vector2(-12, side * 14), tip + Vector2(12, side * 14), tip + Vector2(0, side * -6)}));
  }
  return {"ring.png", size, size, Paint(size, size, {{Union(std::move(parts)), Color::White()}})};
}

// The radar's pitch: touchlines, halfway line, centre circle and spot, penalty and goal areas and
// the penalty spots, one texel a quarter metre, with a clear texel round it.
ArtImage RadarLines() {
  constexpr float kTexels = 4;  // per metre
  constexpr float line = 0.7f;  // half a line's width, texels
  constexpr int w = 105 * 4 + 4, h = 68 * 4 + 4;
  Vector2 c(w / 2.0f, h / 2.0f);
  // Metres from the centre spot to texels. The corner (52.5, 34) lands on (422, 274) in a 424 by
  // 276 image, two texels from the edge.
  auto at = [&](float x, float z) { return c + Vector2(x, z) * kTexels; };
  auto rect = [&](float x0, float z0, float x1, float z1) {
    return Polyline({at(x0, z0), at(x1, z0), at(x1, z1), at(x0, z1), at(x0, z0)}, line);
  };
  std::vector<Shape> parts{rect(-52.5f, -34, 52.5f, 34), Segment(at(0, -34), at(0, 34), line),
                           Ring(c, 9.15f * kTexels, line), Disc(c, 1.6f)};
  // Mirrors one end onto the other by the sign of x. The areas reach 16.5 and 5.5 metres in from
  // the goal line, and the spot is 11 metres from it.
  for (float s : {-1.0f, 1.0f}) {
    parts.push_back(rect(s * 52.5f, -20.16f, s * 36, 20.16f));
    parts.push_back(rect(s * 52.5f, -9.16f, s * 47, 9.16f));
    parts.push_back(Disc(at(s * 41.5f, 0), 1.6f));
  }
  return {"radar_lines.png", w, h, Paint(w, h, {{Union(std::move(parts)), Color::White()}})};
}

// The cloth is given in image coordinates, not relative to the foot, so moving the pole means
// moving the cloth as well.
Shape Flag(Vector2 foot, float height, Shape cloth) {
  return Union({Segment(foot, foot + Vector2(0, height), 2.2f), std::move(cloth)});
}

Shape Stopwatch() {
  Vector2 c(32, 28);
  return Union({Ring(c, 20, 4), Box({28, 50}, {36, 56}, 1.5f), Segment({26, 56}, {38, 56}, 2),
                Segment(c, c + Vector2(0, 13), 2.5f), Segment(c, c + Vector2(9, -5), 2.5f)});
}

}  // namespace

// Each channel is the same curve shifted along the six hue sectors. At across = 1/3 hue is 2, so k
// is 1, 5 and 3 for red, green and blue, which gives 0, 1 and 0: green. Both ends of the range are
// red, because fmod wraps 6 back to 0.
void PaletteColor(float across, float up, float rgb[3]) {
  // Hue across; up from black through the full colour to white.
  float hue = std::clamp(across, 0.0f, 1.0f) * 6;
  float t = std::clamp(up, 0.0f, 1.0f);
  for (int c = 0; c < 3; ++c) {
    float k = std::fmod(hue + (c == 0 ? 5 : c == 1 ? 3 : 1), 6.0f);
    float pure = 1 - std::clamp(std::min(k, 4 - k), 0.0f, 1.0f);
    // Both halves meet at the pure colour when t is 0.5; 0.25 gives half its brightness and 0.75
    // is halfway to white.
    rgb[c] = t < 0.5f ? pure * t * 2 : pure + (1 - pure) * (t - 0.5f) * 2;
  }
}

// The names given here become the file names, so renaming one changes the file that WriteArt
// produces.
std::vector<ArtImage> InterfaceArt() {
  const Color yellow(0.97f, 0.80f, 0.10f, 1), red(0.90f, 0.20f, 0.22f, 1);
  std::vector<ArtImage> art;
  art.push_back(Icon("next", Arrow({14, 32}, {50, 32})));
  art.push_back(Icon("back", Arrow({50, 32}, {14, 32})));
  art.push_back(Icon("ok", Polyline({{14, 33}, {26, 21}, {50, 45}}, kStroke)));
  art.push_back(Icon("cancel", Union({Segment({18, 18}, {46, 46}, kStroke), Segment({18, 46}, {46, 18}, kStroke)})));
  art.push_back(Icon("play", Polygon({{22, 14}, {22, 50}, {50, 32}})));
  art.push_back(Icon("menu", Union({Segment({14, 20}, {50, 20}, kStroke), Segment({14, 32}, {50, 32}, kStroke),
                                    Segment({14, 44}, {50, 44}, kStroke)})));
  // The door is cut from the joined roof and walls, and starts level with the walls' foot so that
  // it opens at the ground.
  art.push_back(Icon("home", Cut(Union({Polygon({{8, 32}, {32, 54}, {56, 32}}), Box({16, 10}, {48, 36}, 2)}),
                                 Box({27, 10}, {37, 26}, 1))));
  art.push_back(Icon("database", Union({Box({14, 12}, {50, 22}, 5), Box({14, 27}, {50, 37}, 5), Box({14, 42}, {50, 52}, 5)})));
  art.push_back(Icon("settings", Gear()));
  // The window is cut from the frame before the small boxes are added; cutting the whole union
  // would erase them, as they lie inside it.
  art.push_back(Icon("fixture", Union({Cut(Box({10, 10}, {54, 50}, 5), Box({15, 15}, {49, 38}, 2)),
                                       Segment({22, 46}, {22, 56}, kStroke), Segment({42, 46}, {42, 56}, kStroke),
                                       Box({20, 27}, {27, 33}), Box({29, 27}, {36, 33}), Box({38, 27}, {45, 33}),
                                       Box({20, 18}, {27, 24}), Box({29, 18}, {36, 24})})));
  art.push_back(Icon("tactics", Union({Ring({18, 46}, 7, 4.5f), Segment({38, 12}, {52, 26}, kStroke),
                                       Segment({38, 26}, {52, 12}, kStroke),
                                       Polyline({{22, 36}, {28, 26}, {36, 22}}, 2.2f),
                                       Polygon({{33, 16}, {42, 22}, {33, 28}})})));
  art.push_back(Icon("exit", Union({Polyline({{30, 12}, {12, 12}, {12, 52}, {30, 52}}, kStroke), Arrow({24, 32}, {54, 32})})));
  // The five points lie about 9 from the centre, a regular pentagon with its first corner at the
  // top.
  art.push_back(Icon("header", Union({Ring({32, 32}, 22, 5), Polygon({HexCorner({32, 32}, 9, 0), {40.6f, 34.8f},
                                                                       {37.3f, 24.7f}, {26.7f, 24.7f}, {23.4f, 34.8f}})})));
  art.push_back(Icon("dash", Segment({18, 32}, {46, 32}, kStroke)));
  art.push_back(Icon("injury", Union({Box({26, 10}, {38, 54}, 3), Box({10, 26}, {54, 38}, 3)})));
  art.push_back(Icon("subs_in", Arrow({32, 10}, {32, 54})));
  art.push_back(Icon("subs_out", Arrow({32, 54}, {32, 10})));
  Shape right = Scaled(Footprint(), {32, 32}, 1.1f);
  art.push_back(Icon("foot_right", right));
  art.push_back(Icon("foot_left", Mirrored(right, 32)));
  // Mirrored before it is moved; the other way round would flip the offset too and put both feet
  // on the right.
  art.push_back(Icon("foot_both", Union({Moved(Scaled(Mirrored(Footprint(), 32), {32, 32}, 0.8f), {-11, -3}),
                                         Moved(Scaled(Footprint(), {32, 32}, 0.8f), {11, 3})})));
  art.push_back(Coloured("card_yellow", {Card({20, 15}, -8, yellow)}));
  art.push_back(Coloured("card_red", {Card({20, 15}, -8, red)}));
  // Red comes second so that it lies over the yellow.
  art.push_back(Coloured("card_second_yellow", {Card({12, 18}, -14, yellow), Card({26, 12}, 4, red)}));
  // The match HUD: the marker over a footballer, the pause button, the banners' icons, and the
  // hair and shirt of the portrait drawn over a plain face.
  art.push_back(Icon("marker", Polygon({{12, 50}, {52, 50}, {32, 16}})));
  art.push_back(Icon("pause", Union({Box({18, 14}, {28, 50}, 2), Box({36, 14}, {46, 50}, 2)})));
  art.push_back(Icon("corner", Flag({18, 8}, 48, Polygon({{20, 56}, {50, 46}, {20, 36}}))));
  // Cutting the upper left and lower right quarters leaves a chequered cloth.
  art.push_back(Icon("offside", Flag({14, 8}, 48, Cut(Box({16, 34}, {50, 56}),
                                                       Union({Box({16, 45}, {33, 56}), Box({33, 34}, {50, 45})})))));
  art.push_back(Icon("time", Stopwatch()));
  art.push_back(Icon("photo_hair", Cut(Union({Disc({32, 38}, 20), Box({12, 30}, {52, 40})}), Box({16, 8}, {48, 33}, 9))));
  art.push_back(Icon("photo_body", Union({Box({8, 4}, {56, 26}, 10), Box({22, 20}, {42, 32}, 4)})));
  art.push_back(RadarLines());
  art.push_back(Palette());
  art.push_back(Web());
  art.push_back(RotatorRing());
  return art;
}

// Stops at the first failure; images already written stay in the folder.
bool WriteArt(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return false;
  for (ArtImage& image : InterfaceArt()) {
    auto texture = platform::Texture::FromPixels(image.width, image.height, image.rgba);
    // A texture that could not be made ends up as an empty list, so one test below catches both
    // failures.
    std::vector<std::uint8_t> png = texture ? texture->EncodeToPNG() : std::vector<std::uint8_t>{};
    if (png.empty()) return false;
    try {
      platform::Files::WriteAtomically(folder + "/" + image.file, png);
    } catch (const std::exception&) {
      return false;
    }
  }
  return true;
}

}  // namespace uiartgen
