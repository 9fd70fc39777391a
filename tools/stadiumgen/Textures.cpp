#include "Textures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Layout.h"
#include "platform/Files.h"
#include "platform/Math.h"

namespace stadiumgen {

namespace {
constexpr int kSeatWidth = 8;  // texels of one seat across the crowd pictures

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
  // Grain in blocks of 4 texels and in few steps keeps the file small.
  int bw = (width + 3) / 4;
  std::vector<float> grain(static_cast<size_t>(bw) * ((height + 3) / 4));
  Rng rng(seed);
  for (float& g : grain) g = std::round((rng.Unit() - 0.5f) * 4) / 4;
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
      c.Set(x, y, Scale(g, 1 + std::round(wave * 40) / 40 + style.grain * grain[static_cast<size_t>(y / 4) * bw + x / 4]));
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

// The disc around a restart's spot: a faint fill inside a clear rim.
Canvas SpotArea() {
  Canvas c(256, 256);
  c.FillCircle(128, 128, 124, Hex(0xFFFFFF, 0.14f));
  c.Ring(128, 128, 118, 126, Hex(0xFFFFFF, 0.75f));
  return c;
}

// The aim marker of a user's set piece: a ring with a dot and four ticks.
Canvas ShotTarget() {
  Canvas c(128, 128);
  Rgba yellow = Hex(0xE6F53C);
  c.Ring(64, 64, 44, 54, yellow);
  c.FillCircle(64, 64, 8, yellow);
  c.FillRect(60, 2, 8, 22, yellow);
  c.FillRect(60, 104, 8, 22, yellow);
  c.FillRect(2, 60, 22, 8, yellow);
  c.FillRect(104, 60, 22, 8, yellow);
  return c;
}

// The ring under the user's footballer, white for the game to tint: a bright rim over a faint
// disc.
Canvas PlayerRing() {
  Canvas c(256, 256);
  c.FillCircle(128, 128, 104, Hex(0xFFFFFF, 0.12f));
  c.Ring(128, 128, 104, 124, Hex(0xFFFFFF));
  return c;
}

// The arrow in front of the ring: a wide chevron pointing to the texture's row 0.
Canvas PlayerArrow() {
  constexpr int size = 128;
  Canvas c(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float u = (x + 0.5f) / size - 0.5f, v = (y + 0.5f) / size;
      // Inside the tip's triangle and outside the notch cut from its back.
      float outer = v - 2 * std::fabs(u) * 0.9f;
      float notch = v - 0.55f - 2 * std::fabs(u) * 0.9f;
      float cover = std::clamp(outer * size * 0.5f, 0.0f, 1.0f) * std::clamp(-notch * size * 0.5f, 0.0f, 1.0f);
      if (v > 0.95f) cover = 0;
      if (cover > 0) c.Set(x, y, Hex(0xFFFFFF, cover));
    }
  return c;
}

// The tap-to-aim marker: a ring broken in four, which shows it turning, round a dot.
Canvas TouchMarker() {
  constexpr int size = 128;
  Rgba lime = Hex(0xC6F432);
  Canvas c(size, size);
  c.Ring(64, 64, 40, 52, lime);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float a = std::atan2(y + 0.5f - 64, x + 0.5f - 64) * 2 / 3.14159265f;  // quarter turns
      if (std::fabs(a - std::round(a)) < 0.12f) c.Set(x, y, {0, 0, 0, 0});
    }
  c.FillCircle(64, 64, 10, lime);
  return c;
}

// ---- the crowd ----

// One spectator of the crowd pictures and how he moves through the frames.
struct Spectator {
  enum class Move { Still, Nod, Bob, Arms, Scarf };
  int row = 0, seat = 0;
  bool empty = false;
  Rgba shirt, skin, hair, scarf;
  bool cap = false;
  Move move = Move::Still;
  int phase = 0;
};

// Shirts lean to the two sides' colours, as a full stand does.
std::vector<Spectator> Spectators(std::uint32_t seed) {
  const Rgba shirts[] = {Hex(0xD8243A), Hex(0xD8243A), Hex(0xC81E2E), Hex(0x2F6FD8), Hex(0x2F6FD8), Hex(0x3C8CE6),
                         Hex(0xF2C230), Hex(0xF5D547), Hex(0xF2F2F2), Hex(0xE8E8E8), Hex(0x1B2A55), Hex(0x20B060),
                         Hex(0xF08A1C), Hex(0x2A2A30)};
  const Rgba skins[] = {Hex(0xF1C7A5), Hex(0xE6B893), Hex(0xD9A57C), Hex(0xA86F48), Hex(0x6E4429)};
  const Rgba hairs[] = {Hex(0x2A1A10), Hex(0x4A3020), Hex(0x121212), Hex(0x8A6A3A), Hex(0xBDB6A8)};
  std::vector<Spectator> out;
  Rng rng(seed);
  const int seats = kCrowdTextureWidth / kSeatWidth;
  for (int row = 0; row < kCrowdRowsInTexture; ++row)
    for (int seat = 0; seat < seats; ++seat) {
      Spectator s;
      s.row = row;
      s.seat = seat;
      s.empty = rng.Unit() < 0.035f;
      s.shirt = shirts[rng.Int(0, 14)];
      s.skin = skins[rng.Int(0, 5)];
      s.hair = hairs[rng.Int(0, 5)];
      s.scarf = shirts[rng.Int(0, 8)];
      s.cap = rng.Unit() < 0.12f;
      float m = rng.Unit();
      s.move = m < 0.5f    ? Spectator::Move::Still
               : m < 0.64f ? Spectator::Move::Nod
               : m < 0.8f  ? Spectator::Move::Bob
               : m < 0.92f ? Spectator::Move::Arms
                           : Spectator::Move::Scarf;
      s.phase = rng.Int(0, kCrowdFrames);
      out.push_back(s);
    }
  return out;
}

// A seated spectator in his seat's cell (8 texels wide, a row high: the picture lies along the
// slope, which the match cameras see foreshortened, so figures are drawn tall): head, shoulders
// and, for some, arms or a scarf held up. The rows in front cover his legs.
void DrawSpectator(Canvas& c, const Spectator& s, int frame) {
  if (s.empty) return;
  const int rowH = kCrowdTextureHeight / kCrowdRowsInTexture;
  int step = (frame + s.phase) % kCrowdFrames;
  int x = s.seat * kSeatWidth, bottom = kCrowdTextureHeight - rowH * s.row;
  int dy = 0, dx = 0;
  bool armsUp = false;
  switch (s.move) {
    case Spectator::Move::Still: break;
    case Spectator::Move::Nod: dx = step == 1 ? 1 : (step == 3 ? -1 : 0); break;
    case Spectator::Move::Bob: dy = step == 1 || step == 3 ? -1 : (step == 2 ? -2 : 0); break;
    case Spectator::Move::Arms: armsUp = step >= 2; dy = step == 2 ? -1 : 0; break;
    case Spectator::Move::Scarf: dy = step == 2 ? -1 : 0; break;
  }
  int torsoTop = bottom - 11 + dy, headTop = torsoTop - 6;
  c.FillRect(x + 1, torsoTop, 6, 9, s.shirt);
  c.FillRect(x + 1, torsoTop + 6, 6, 3, Scale(s.shirt, 0.75f));
  c.Set(x + 1, torsoTop, Scale(s.shirt, 0.85f));
  c.Set(x + 6, torsoTop, Scale(s.shirt, 0.85f));
  c.FillRect(x + 2 + dx, headTop, 4, 6, s.skin);
  c.FillRect(x + 2 + dx, headTop, 4, 1, s.cap ? s.scarf : s.hair);
  if (s.cap) c.FillRect(x + 2 + dx, headTop + 1, 4, 1, Scale(s.scarf, 0.7f));
  if (armsUp) {
    c.FillRect(x, headTop - 3, 1, 9, s.shirt);
    c.FillRect(x + 7, headTop - 3, 1, 9, s.shirt);
    c.Set(x, headTop - 4, s.skin);
    c.Set(x + 7, headTop - 4, s.skin);
  }
  if (s.move == Spectator::Move::Scarf) {
    int sway = step == 1 ? -2 : (step == 3 ? 2 : 0);
    for (int i = 0; i < 10; ++i) c.Set(x - 1 + i + sway, headTop - 3 + (i + step) % 2, i % 4 < 2 ? s.scarf : Hex(0xF2F2F2));
    c.FillRect(x + 1 + sway / 2, headTop - 2, 1, 3, s.skin);
    c.FillRect(x + 6 + sway / 2, headTop - 2, 1, 3, s.skin);
  }
}

// Frame i of the crowd: seat rows (the front row at the bottom) with every spectator as he is
// at that step; drawn from the back rows forward.
Canvas CrowdPicture(const std::vector<Spectator>& crowd, int frame) {
  const int rowH = kCrowdTextureHeight / kCrowdRowsInTexture;
  Canvas c(kCrowdTextureWidth, kCrowdTextureHeight, Hex(0x1D2748));
  for (int row = 0; row < kCrowdRowsInTexture; ++row) {
    int bottom = kCrowdTextureHeight - rowH * row;
    c.FillRect(0, bottom - 2, kCrowdTextureWidth, 2, Hex(0x121A33));
  }
  for (int row = kCrowdRowsInTexture - 1; row >= 0; --row)
    for (const Spectator& s : crowd)
      if (s.row == row) DrawSpectator(c, s, frame);
  return c;
}

Canvas Signage(Rgba ground, Rgba text, Rgba stripe) {
  const int w = 512, h = 64;
  Canvas c(w, h, ground);
  c.FillRect(0, 0, w, 4, stripe);
  c.FillRect(0, h - 4, w, 4, stripe);
  const std::string word = "TOUCHLINE";
  int scale = 5, tw = Canvas::TextWidth(word, scale);
  c.Text((w - tw) / 2, (h - 7 * scale) / 2, word, scale, text, true);
  return c;
}

// The three board designs and the boards' plain back in four bands, top to bottom.
Canvas BoardsAtlas() {
  const Canvas designs[] = {Signage(Hex(0x0E1A3C), Hex(0xE6F53C), Hex(0x0E1A3C)),
                            Signage(Hex(0xD8F03A), Hex(0x0E1A3C), Hex(0xD8F03A)),
                            Signage(Hex(0xD21F3C), Hex(0xFFFFFF), Hex(0xD21F3C))};
  Canvas c(512, 256, Hex(0x141A2E));
  for (int k = 0; k < 3; ++k)
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 512; ++x) c.Set(x, k * 64 + y, designs[k].Get(x, y));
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

// The stadium atlas: white on the left for the painted surfaces, the floodlights' lamps at the
// top right.
Canvas StadiumAtlas() {
  Canvas c(128, 64, Hex(0xFFFFFF));
  Canvas lamps = Floodlight();
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) c.Set(64 + x, y, lamps.Get(x, y));
  c.FillRect(64, 32, 64, 32, Hex(0x20242C));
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
  save(SpotArea(), "spot_area.png");
  save(ShotTarget(), "shot_target.png");
  save(Flat(Hex(0xFFFFFF)), "wall_line.png");
  save(PlayerRing(), "player_circle.png");
  save(PlayerArrow(), "player_direction.png");
  save(TouchMarker(), "touch_marker.png");
  std::vector<Spectator> crowd = Spectators(201);
  for (int i = 0; i < kCrowdFrames; ++i) ok &= CrowdPicture(crowd, i).Save(folder + "/" + CrowdFrameFile(i));
  save(BoardsAtlas(), "boards.png");
  save(StadiumAtlas(), "stadium.png");
  return ok;
}

}  // namespace stadiumgen
