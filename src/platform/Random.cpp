/*
 * Draws every number and point from one shared Mersenne Twister, created on first use. The shapes
 * are built from value() and Range, so seeding the generator fixes them too.
 */
#include "platform/Random.h"

#include <array>
#include <random>

namespace platform {

namespace {
std::mt19937 SeededFromSystem() {
  std::random_device device;
  // Eight words give far more possible starting states than a single 32-bit seed.
  std::array<std::uint32_t, 8> words;
  for (auto& w : words) w = device();
  std::seed_seq seed(words.begin(), words.end());
  return std::mt19937(seed);
}

std::mt19937& Generator() {
  static std::mt19937 generator = SeededFromSystem();
  return generator;
}

// [lo, hi], both included, in 64 bits so that the whole int range fits.
int Between(std::int64_t lo, std::int64_t hi) {
  return static_cast<int>(std::uniform_int_distribution<std::int64_t>(lo, hi)(Generator()));
}

constexpr float kTwoPi = 6.283185307179586f;
}  // namespace

int Random::Range(int min, int max) {
  if (min == max) return min;
  // Widened before subtracting and adding, so bounds at the ends of int do not overflow. Range(2,
  // 5) draws 2 to 4; Range(5, 2) draws 3 to 5.
  if (min < max) return Between(min, std::int64_t(max) - 1);
  return Between(std::int64_t(max) + 1, min);
}

float Random::Range(float min, float max) {
  if (!std::isfinite(min) || !std::isfinite(max)) return min;
  float v = min + (max - min) * value();
  // Rounding could step just past an end; the bounds are sorted because clamp needs low before
  // high.
  return std::clamp(v, std::min(min, max), std::max(min, max));
}

float Random::value() {
  // Dividing by the largest draw itself makes exactly 1 reachable.
  constexpr double top = static_cast<double>(std::mt19937::max());
  return static_cast<float>(static_cast<double>(Generator()()) / top);
}

Vector2 Random::insideUnitCircle() {
  float angle = value() * kTwoPi;
  // Area grows with the square of the radius, so the root keeps points even: a draw of 0.25 gives
  // radius 0.5, which encloses a quarter of the disc.
  float radius = std::sqrt(value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::onUnitSphere() {
  // Equal slices of height cover equal areas of a sphere, so an even z gives even points.
  float z = Range(-1.0f, 1.0f);
  float angle = value() * kTwoPi;
  float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

// Volume grows with the cube of the radius, hence the cube root.
Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

void Random::SeedForTests(std::uint32_t seed) { Generator().seed(seed); }
void Random::Reset() { Generator() = SeededFromSystem(); }

}  // namespace platform
