/*
 * Draws random numbers from a 64-bit state and shapes them into ranges, fractions, chances and
 * weighted picks. Each draw advances the state, so the order of calls decides the results.
 */
#include "WorldRandom.h"

WorldRandom::WorldRandom(std::uint64_t seed, std::uint64_t stream) : _increment((stream << 1u) | 1u) {
  Next();
  // The seed goes in between two steps, so the first number returned already depends on it.
  _state += seed;
  Next();
}

WorldRandom WorldRandom::For(std::uint64_t seed, std::string_view name) {
  // FNV-1a of the name picks the stream.
  std::uint64_t hash = 1469598103934665603ull;
  for (char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return WorldRandom(seed, hash);
}

std::uint32_t WorldRandom::Next() {
  std::uint64_t old = _state;
  _state = old * 6364136223846793005ull + _increment;
  auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<std::uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int WorldRandom::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  // Subtracts in 64 bits, since the span between two ints can exceed an int. For a span of 100 the
  // threshold is 96.
  auto bound = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo);
  // Rejection below the threshold keeps every value equally likely.
  std::uint32_t threshold = (0u - bound) % bound;
  for (;;) {
    std::uint32_t r = Next();
    if (r >= threshold) return static_cast<int>(static_cast<std::int64_t>(lo) + r % bound);
  }
}

float WorldRandom::Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }

bool WorldRandom::Chance(int percent) { return Range(0, 100) < percent; }

int WorldRandom::Weighted(const std::vector<int>& weights) {
  int total = 0;
  // Negative weights count as zero. With {2, 0, 3}, a draw of 3 passes index 0, leaving 1, and
  // lands on index 2.
  for (int w : weights) total += w > 0 ? w : 0;
  if (total == 0) return 0;
  int r = Range(0, total);
  for (std::size_t i = 0; i < weights.size(); ++i) {
    int w = weights[i] > 0 ? weights[i] : 0;
    if (r < w) return static_cast<int>(i);
    r -= w;
  }
  return 0;
}
