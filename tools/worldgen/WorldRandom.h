#pragma once
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// The generator's own random numbers: PCG32 (XSH RR, 64-bit state), so the shipped world is
// the same whatever standard library builds the tool. Each part of the world draws from a
// stream of its own, so changing one part leaves the others as they were.
class WorldRandom {
 public:
  WorldRandom(std::uint64_t seed, std::uint64_t stream);
  // A stream named by text (for example a team's id and a purpose).
  static WorldRandom For(std::uint64_t seed, std::string_view name);

  std::uint32_t Next();
  // A uniform integer in [lo, hi); lo when the range is empty.
  int Range(int lo, int hi);
  // A uniform float in [0, 1).
  float Unit();
  bool Chance(int percent);
  // An index drawn by the weights (all zero gives 0).
  int Weighted(const std::vector<int>& weights);

  template <class T>
  const T& Pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Range(0, static_cast<int>(items.size())))];
  }
  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      std::size_t j = static_cast<std::size_t>(Range(0, static_cast<int>(i)));
      std::swap(items[i - 1], items[j]);
    }
  }

 private:
  std::uint64_t _state = 0;
  std::uint64_t _increment = 0;
};
