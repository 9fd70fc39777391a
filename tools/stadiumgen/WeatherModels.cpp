#include "WeatherModels.h"

#include <cmath>

#include "Canvas.h"
#include "GltfFile.h"
#include "Layout.h"

namespace stadiumgen {

namespace {
using namespace WeatherBox;

// Particles are opaque: drawn without sorting, a see-through one would hide what is drawn
// after it. Thin, light and lit from above they still read as rain, snow and paper.
const Vector4 kRain{0.72f, 0.77f, 0.86f, 1}, kSnow{0.95f, 0.97f, 1, 1};
constexpr float kDropLength = 0.9f, kDropWidth = 0.035f, kDropSlant = 0.08f;
constexpr float kFlakeSize = 0.06f;
constexpr float kPieceWidth = 0.016f, kPieceHeight = 0.024f;

// A card facing -z (the match cameras' way), seen from both sides and lit as the ground is.
void Card(MeshData& m, Vector3 centre, Vector3 across, Vector3 up, Vector4 colour) {
  MeshData c;
  c.paint = colour;
  c.Quad(centre - across - up, centre + across - up, centre + across + up, centre - across + up);
  c.AddBackFaces();
  c.SetNormals({0, 1, 0});
  m.Append(c);
}

// A single triangle card, for the many particles of a few pixels each: three corners instead of
// four keeps the vertex work of a weather layer small.
void Speck(MeshData& m, Vector3 a, Vector3 b, Vector3 c, Vector4 colour) {
  MeshData t;
  t.paint = colour;
  t.Triangle(a, b, c);
  t.AddBackFaces();
  t.SetNormals({0, 1, 0});
  m.Append(t);
}

// Draws z, then y, then x, in a fixed order: compilers order a call's arguments differently, and
// the committed models must come out the same from every compiler.
Vector3 RandomPoint(Rng& rng, Vector3 lo, Vector3 hi) {
  float z = rng.Range(lo.z, hi.z);
  float y = rng.Range(lo.y, hi.y);
  float x = rng.Range(lo.x, hi.x);
  return {x, y, z};
}

// Particles spread through one period of the box, and the same again one period higher, so
// that moving the whole down by a period and starting over shows no seam.
template <class F>
MeshData Falling(int count, std::uint32_t seed, Vector3 lo, Vector3 hi, F&& particle) {
  MeshData once;
  Rng rng(seed);
  for (int i = 0; i < count; ++i) particle(once, RandomPoint(rng, {lo.x, bottom, lo.z}, {hi.x, bottom + period, hi.z}), rng);
  MeshData m = once;
  MeshData above = once;
  for (auto& p : above.positions) p.y += period;
  m.Append(above);
  return m;
}

MeshData Rain() {
  // A thin spike, widest at its foot.
  return Falling(rainDrops, 401, {x0, 0, z0}, {x1, 0, z1}, [](MeshData& m, Vector3 at, Rng&) {
    Vector3 up = Vector3(kDropSlant, 1, 0) * (kDropLength / 2), across{kDropWidth / 2, 0, 0};
    Speck(m, at - up - across, at - up + across, at + up, kRain);
  });
}

MeshData Snow(std::uint32_t seed) {
  return Falling(snowFlakes, seed, {snowX0, 0, z0}, {snowX1, 0, snowZ1}, [](MeshData& m, Vector3 at, Rng& rng) {
    float s = kFlakeSize * rng.Range(0.7f, 1.3f);
    Speck(m, at + Vector3(-s, -0.6f * s, 0), at + Vector3(s, -0.6f * s, 0), at + Vector3(0, s, 0), kSnow);
  });
}

// Paper pieces in a ball of radius 1 about the burst's start, turned every way; the burst
// scales the ball up as it flies.
MeshData ConfettiCloud(std::uint32_t seed) {
  // Mostly gold and silver, so that the paper stands out against the crowd's shirts.
  const Rgba colours[] = {Hex(0xF2C230), Hex(0xFFDD66), Hex(0xF4F6FA), Hex(0xDCE2EA), Hex(0xF2C230), Hex(0xE23B3B)};
  MeshData m;
  Rng rng(seed);
  for (int i = 0; i < Confetti::pieces; ++i) {
    Vector3 d;
    do d = RandomPoint(rng, Vector3(-1), Vector3(1));
    while (glm::dot(d, d) > 1 || glm::dot(d, d) < 1e-4f);
    Vector3 at = glm::normalize(d) * std::sqrt(rng.Range(0.05f, 1));
    Vector3 n = glm::normalize(RandomPoint(rng, {-1, -1, 0.1f}, {1, 1, 1}));
    Vector3 across = glm::normalize(glm::cross(n, std::fabs(n.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0)));
    Vector3 up = glm::cross(n, across);
    Rgba c = colours[rng.Int(0, 6)];
    Card(m, at, across * kPieceWidth, up * kPieceHeight, {c.r, c.g, c.b, 1});
  }
  return m;
}

std::vector<float> Vec3Keys(std::initializer_list<Vector3> keys) {
  std::vector<float> out;
  for (Vector3 k : keys) out.insert(out.end(), {k.x, k.y, k.z});
  return out;
}

GltfAnimation RainFall(int node) {
  return {"rainFall", true, {{node, "translation", {0, period / rainSpeed}, Vec3Keys({{0, 0, 0}, {0, -period, 0}})}}};
}

// Both layers fall a period in a loop, swaying against each other.
GltfAnimation SnowFall(int a, int b) {
  constexpr int keys = 48;
  float length = period / snowSpeed;
  GltfAnimation anim{"snowFall", true, {}};
  for (int layer = 0; layer < 2; ++layer) {
    GltfChannel c{layer == 0 ? a : b, "translation", {}, {}};
    float side = layer == 0 ? 1.0f : -1.0f;
    for (int k = 0; k <= keys; ++k) {
      float t = length * k / keys, phase = 2 * glm::pi<float>() * snowSwayCycles * k / keys;
      c.times.push_back(t);
      c.values.insert(c.values.end(), {side * snowSway * std::sin(phase), -period * k / keys, 0.6f * snowSway * std::cos(phase)});
    }
    anim.channels.push_back(std::move(c));
  }
  return anim;
}

// Each layer leaves the cannon a little after the one before, opens out as it rises along the
// burst's axis, then drifts down turning slowly.
GltfAnimation ConfettiBurst(const std::vector<int>& nodes) {
  GltfAnimation anim{"confettiBurst", false, {}};
  for (size_t i = 0; i < nodes.size(); ++i) {
    float delay = 0.12f * i, peak = delay + 0.8f, fi = static_cast<float>(i);
    anim.channels.push_back({nodes[i], "translation", {0, delay, peak, Confetti::length},
                             Vec3Keys({{0, 0, 0}, {0, 0, 0}, {0, 0, 9 - 0.8f * fi}, {(fi - 1) * 2, 0, 3}})});
    anim.channels.push_back({nodes[i], "scale", {0, delay, peak, Confetti::length},
                             Vec3Keys({Vector3(0.05f), Vector3(0.05f), Vector3(3.5f + 0.5f * fi), Vector3(9)})});
    GltfChannel spin{nodes[i], "rotation", {}, {}};
    float turn = (i % 2 ? -1.0f : 1.0f) * glm::pi<float>() / 2;
    for (int k = 0; k <= 4; ++k) {
      float half = turn * k / 2;
      spin.times.push_back(Confetti::length * k / 4);
      spin.values.insert(spin.values.end(), {0, 0, std::sin(half), std::cos(half)});
    }
    anim.channels.push_back(std::move(spin));
  }
  return anim;
}
}  // namespace

bool WriteWeather(const std::string& path) {
  GltfFile f;
  int paint = f.AddMaterial({"particles", {1, 1, 1, 1}, "", ""});
  int rain = f.AddNode({"rainDrops", {}, {1, 0, 0, 0}, {{Rain(), paint}}, {}});
  int snowA = f.AddNode({"snowA", {}, {1, 0, 0, 0}, {{Snow(402), paint}}, {}});
  int snowB = f.AddNode({"snowB", {}, {1, 0, 0, 0}, {{Snow(403), paint}}, {}});
  std::vector<int> confetti;
  for (int i = 0; i < Confetti::layers; ++i)
    confetti.push_back(f.AddNode({ConfettiLayer(i), {}, {1, 0, 0, 0}, {{ConfettiCloud(410 + i), paint}}, {}}));
  f.AddAnimation(RainFall(rain));
  f.AddAnimation(SnowFall(snowA, snowB));
  f.AddAnimation(ConfettiBurst(confetti));
  return f.Write(path);
}

}  // namespace stadiumgen
