#pragma once
#include <cstdint>

#include "platform/Math.h"

namespace platform {

// The game's one random generator, seeded from the system at start.
class Random {
 public:
  // A whole number in [min, max): max is excluded; equal bounds give min. With min > max the
  // range runs the other way, (max, min].
  static int Range(int min, int max);
  // A real number in [min, max]: both ends included.
  static float Range(float min, float max);
  static float value();  // [0, 1], both ends included
  static Vector2 insideUnitCircle();
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();
  // Tests only: makes the draws that follow repeatable.
  static void SeedForTests(std::uint32_t seed);
  // Start-up state again: seeded from the system afresh.
  static void Reset();
};

}  // namespace platform
