/*
 * Numbers the physics layers by bit position, which CollisionMask relies on: Bone is 1 << 10 =
 * 1024, and adding Ball's 1 << 8 gives 1280.
 */
#pragma once
#include <cstdint>
#include <string_view>

// The physics layers of the match.
enum class CollisionLayer : std::int32_t {
  Ignore = 2,
  Ball = 8,
  Player = 9,
  Bone = 10,
  Ground = 11,
};

constexpr std::string_view ToString(CollisionLayer value) {
  switch (value) {
    case CollisionLayer::Ignore: return "Ignore";
    case CollisionLayer::Ball: return "Ball";
    case CollisionLayer::Player: return "Player";
    case CollisionLayer::Bone: return "Bone";
    case CollisionLayer::Ground: return "Ground";
  }
  // Reached for a number without an enumerator, such as 5.
  return "";
}
