#pragma once
#include "platform/Json.h"
#include "platform/Math.h"

namespace bodygen {

// Where each part of the kit lies on the kit texture and its masks (texture coordinates, v up
// from the bottom row). Around the body u starts at the back's centre and runs over his right
// side to the front (u 0.5) and back over his left side.
struct KitLayout {
  struct Region {
    float u0, v0, u1, v1;
    platform::Vector2 At(float u, float v) const { return {u0 + (u1 - u0) * u, v0 + (v1 - v0) * v}; }
  };
  static constexpr Region shirt{0, 0.45f, 1, 1};
  static constexpr Region sleeveRight{0.5f, 0.3f, 1, 0.45f};
  static constexpr Region sleeveLeft{0, 0.3f, 0.5f, 0.45f};
  static constexpr Region shorts{0, 0.2f, 1, 0.3f};
  static constexpr Region shortsRight{0.5f, 0.12f, 1, 0.2f};
  static constexpr Region shortsLeft{0, 0.12f, 0.5f, 0.2f};
  static constexpr Region socksRight{0.5f, 0, 1, 0.12f};
  static constexpr Region socksLeft{0, 0, 0.5f, 0.12f};
  // Height on the body of the shirt region's bottom and top.
  static constexpr float shirtBottom = 0.9f, shirtTop = 1.5f;

  static platform::Json Describe();
};

}  // namespace bodygen
