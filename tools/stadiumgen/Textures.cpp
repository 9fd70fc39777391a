#include "Textures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Canvas.h"
#include "platform/Files.h"
#include "platform/Math.h"

namespace stadiumgen {

namespace {
struct GrassStyle {
  Rgba light, dark;
  int bands;          // stripes across the 105 m of the pitch
  bool checks = false;
  float grain = 0.06f;
};

// The whole ground: x runs along the pitch, y across it; stripes cut across the long axis.
Canvas Grass(const GrassStyle& style, std::uint32_t seed, int width) {
  int height = static_cast<int>(width * kGroundWidth / kGroundLength);
  Canvas c(width, height);
  float band = 105.0f / style.bands;
  // Grain: random values every kGrainCell texels, blended smoothly between them so that a
  // close camera sees soft mottling rather than square cells; kGrainDepth keeps its strength
  // that of single random cells.
  constexpr int kGrainCell = 4;
  constexpr float kGrainDepth = 1.5f;
  int bw = width / kGrainCell + 2;
  std::vector<float> lattice(static_cast<size_t>(bw) * (height / kGrainCell + 2));
  Rng rng(seed);
  for (float& g : lattice) g = (rng.Unit() - 0.5f) * kGrainDepth;
  auto grain = [&](int x, int y) {
    float fx = (x + 0.5f) / kGrainCell, fy = (y + 0.5f) / kGrainCell;
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = fx - ix, ty = fy - iy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto at = [&](int i, int j) { return lattice[static_cast<size_t>(j) * bw + i]; };
    float top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
    float bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
  };
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float mx = (x + 0.5f) / width * kGroundLength - kGroundLength / 2;
      float mz = (y + 0.5f) / height * kGroundWidth - kGroundWidth / 2;
      int bx = static_cast<int>(std::floor((mx + 52.5f) / band));
      bool lightBand = (bx & 1) == 0;
      if (style.checks) lightBand ^= (static_cast<int>(std::floor((mz + 34) / band)) & 1) != 0;
      Rgba g = lightBand ? style.light : style.dark;
      // Worn patches in the goalmouths and a faint large-scale variation.
      float wear = std::exp(-((std::fabs(mx) - 49) * (std::fabs(mx) - 49) + mz * mz * 0.6f) / 30);
      float wave = 0.03f * std::sin(mx * 0.21f + mz * 0.13f) + 0.02f * std::sin(mz * 0.37f - mx * 0.05f);
      g = Mix(g, Hex(0x7E8A44), wear * 0.18f);
      c.Set(x, y, Scale(g, 1 + wave + style.grain * grain(x, y)));
    }
  return c;
}

Canvas SnowGrass(std::uint32_t seed) {
  Canvas c = Grass({Hex(0x5A9A48), Hex(0x4E8C40), 18}, seed, 1024);
    for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      float n = 0.5f + 0.25f * std::sin(x * 0.05f + y * 0.031f) + 0.25f * std::sin(y * 0.07f - x * 0.013f);
      float cover = std::round(std::clamp(0.75f + 0.35f * (n - 0.5f), 0.0f, 1.0f) * 16) / 16;
      c.Set(x, y, Mix(c.Get(x, y), Hex(0xEEF2F6), cover));
    }
  return c;
}

// The detailed grass of the higher quality: the same stripes with blades and mowing tracks.
Canvas DetailGrass(const GrassStyle& style, std::uint32_t seed) {
  Canvas c = Grass(style, seed, 1024);
  Rng rng(seed * 7 + 3);
  for (int y = 0; y < c.height(); y += 2)
    for (int x = 0; x < c.width(); x += 2) {
      // Mowing tracks and tufts, lit from one side, in 2 x 2 texel cells.
      float track = (y / 2) % 6 < 3 ? 0.04f : -0.02f;
      float tuft = rng.Unit() < 0.06f ? 0.08f : 0;
      for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) c.Set(x + i, y + j, Scale(c.Get(x + i, y + j), 1 + track + tuft - 0.03f * j));
    }
  return c;
}

Canvas Flat(Rgba color, int size = 8) { return Canvas(size, size, color); }

// A net: rope lines on a transparent ground, square or diamond mesh.
Canvas Net(Rgba rope, bool diamond, int cell, int width, int height) {
  Canvas c(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      int u = diamond ? x + y : x, v = diamond ? x - y + height : y;
      int du = std::min(u % cell, cell - u % cell), dv = std::min(v % cell, cell - v % cell);
      int d = std::min(du, dv);
      if (d <= 1) c.Set(x, y, {rope.r, rope.g, rope.b, d == 0 ? 1.0f : 0.55f});
    }
  return c;
}

// A ball's cover wrapped around the sphere (u round the equator, v from pole to pole).
Canvas Ball(Rgba base, Rgba patch, Rgba accent) {
  Canvas c(512, 256, base);
  // Patches at the vertices of an icosahedron, drawn where their direction meets the cover.
  const float t = 1.618034f;
  std::vector<platform::Vector3> centres = {{-1, t, 0}, {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                            {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
  for (auto& p : centres) p = glm::normalize(p);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 512; ++x) {
      float theta = (x + 0.5f) / 512 * 2 * 3.14159265f, phi = (y + 0.5f) / 256 * 3.14159265f;
      platform::Vector3 n{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
      float best = -1;
      for (auto& p : centres) best = std::max(best, glm::dot(n, p));
      if (best > 0.955f) c.Set(x, y, patch);
      else if (best > 0.93f) c.Set(x, y, accent);
      else if (std::fabs(best - 0.86f) < 0.006f) c.Set(x, y, Scale(base, 0.8f));
    }
  return c;
}

Canvas BlobShadow() {
  Canvas c(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      float d = std::hypot(x + 0.5f - 32, y + 0.5f - 32) / 32;
      c.Set(x, y, {0, 0, 0, std::clamp(0.75f * (1 - d * d), 0.0f, 1.0f)});
    }
  return c;
}

Canvas Pointer() {
  Canvas c(64, 64);
  c.Ring(32, 32, 22, 30, Hex(0xE6F53C));
  c.FillCircle(32, 32, 5, Hex(0xE6F53C));
  return c;
}

// Rows of spectators in their colours, seen from the pitch, over dark seats.
Canvas Crowd(std::uint32_t seed) {
  const int w = 2048, h = 512, rows = 16, rowH = h / rows;
  Canvas c(w, h, Hex(0x141C33));
  Rng rng(seed);
  const Rgba shirts[] = {Hex(0xD8243A), Hex(0x2F6FD8), Hex(0xF2C230), Hex(0xF2F2F2), Hex(0x1B2A55),
                         Hex(0xE8E8E8), Hex(0xC81E2E), Hex(0x3C8CE6), Hex(0xF5D547), Hex(0x20B060)};
  const Rgba skins[] = {Hex(0xF1C7A5), Hex(0xD9A57C), Hex(0xA86F48), Hex(0x6E4429), Hex(0xE6B893)};
  for (int r = 0; r < rows; ++r) {
    int top = r * rowH;
    c.FillRect(0, top + rowH - 4, w, 4, Hex(0x0D1326));
    for (int x = 0; x < w; x += 8) {
      if (rng.Unit() < 0.03f) continue;  // an empty seat
      int body = rng.Int(15, 20), by = top + rowH - 4 - body;
      Rgba shirt = shirts[rng.Int(0, 10)];
      c.FillRect(x + 1, by, 7, body, shirt);
      c.FillRect(x + 1, by + body - 3, 7, 3, Scale(shirt, 0.72f));
      c.FillRect(x + 2, by - 6, 5, 6, skins[rng.Int(0, 5)]);
      if (rng.Unit() < 0.2f) c.FillRect(x + 2, by - 7, 5, 2, Hex(0x2A1A10));
      if (rng.Unit() < 0.1f) c.FillRect(x + (rng.Unit() < 0.5f ? 0 : 7), by - 9, 1, 10, shirt);  // a raised arm
    }
  }
  return c;
}

Canvas Signage(Rgba ground, Rgba text, Rgba stripe) {
  const int w = 512, h = 48;
  Canvas c(w, h, ground);
  c.FillRect(0, 0, w, 3, stripe);
  c.FillRect(0, h - 3, w, 3, stripe);
  const std::string word = "TOUCHLINE";
  int scale = 4, tw = Canvas::TextWidth(word, scale);
  c.Text((w - tw) / 2, (h - 7 * scale) / 2, word, scale, text, true);
  return c;
}

Canvas Floodlight() {
  Canvas c(64, 32, Hex(0x20242C));
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 4; ++i) {
      c.FillCircle(8 + i * 16, 8 + j * 16, 6.5f, Hex(0xFFFBE8));
      c.Ring(8 + i * 16, 8 + j * 16, 6.5f, 7.5f, Hex(0x9AA0A8));
    }
  return c;
}

Canvas Concrete(Rgba base, std::uint32_t seed) {
  Canvas c(128, 128, base);
  c.Grain(0.08f, seed);
  return c;
}
}  // namespace

bool WriteTextures(const std::string& folder) {
  platform::Files::CreateDirectories(folder);
  bool ok = true;
  auto save = [&](const Canvas& c, const char* name) { ok &= c.Save(folder + "/" + name); };
  GrassStyle a1{Hex(0x4FAE3C), Hex(0x43A034), 18}, a2{Hex(0x53B041), Hex(0x46A236), 12};
  GrassStyle b1{Hex(0x4BB04A), Hex(0x3E9E3E), 22}, b2{Hex(0x52B24A), Hex(0x43A23F), 14, true};
  save(Grass(a1, 101, 1024), "grass_a1.png");
  save(Grass(a2, 102, 1024), "grass_a2.png");
  save(Grass(b1, 103, 1024), "grass_b1.png");
  save(Grass(b2, 104, 1024), "grass_b2.png");
  save(SnowGrass(105), "grass_snow1.png");
  save(DetailGrass(a1, 106), "grass_detail.png");
  save(Flat(Hex(0xFFFFFF)), "lines_white.png");
  save(Flat(Hex(0x2A2E35)), "lines_black.png");
  save(Net(Hex(0xF4F4F4), false, 16, 1024, 512), "net_m1.png");
  save(Net(Hex(0xF4F4F4), false, 16, 256, 256), "net_s1.png");
  save(Net(Hex(0xF4F4F4), true, 20, 1024, 512), "net_m2.png");
  save(Net(Hex(0xE8EEF8), true, 20, 256, 256), "net_s2.png");
  save(Net(Hex(0x30363E), false, 16, 1024, 512), "net_m_snow.png");
  save(Net(Hex(0x30363E), false, 16, 256, 256), "net_s_snow.png");
  save(Ball(Hex(0xF7F7F7), Hex(0x1B2233), Hex(0x2F6FD8)), "ball1.png");
  save(Ball(Hex(0xF7F7F7), Hex(0xC81E2E), Hex(0x1B2233)), "ball2.png");
  save(Ball(Hex(0xF08A1C), Hex(0x1B2233), Hex(0xF7F7F7)), "ball_winter.png");
  save(BlobShadow(), "ball_shadow.png");
  save(Pointer(), "ball_pointer.png");
  save(Crowd(201), "crowd.png");
  save(Signage(Hex(0x0E1A3C), Hex(0xE6F53C), Hex(0x0E1A3C)), "signages001.png");
  save(Signage(Hex(0xD8F03A), Hex(0x0E1A3C), Hex(0xD8F03A)), "signages002.png");
  save(Signage(Hex(0xD21F3C), Hex(0xFFFFFF), Hex(0xD21F3C)), "signages003.png");
  save(Floodlight(), "floodlight.png");
  save(Concrete(Hex(0x8E949E), 301), "concrete.png");
  return ok;
}

}  // namespace stadiumgen
