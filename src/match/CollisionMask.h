#pragma once
#include <cstdint>
#include <string_view>

// Physics layer masks of the match: bits of CollisionLayer values.
enum class CollisionMask : std::int32_t {
  Bone = 1024,
  BallBone = 1280,
};

constexpr std::string_view ToString(CollisionMask value) {
  switch (value) {
    case CollisionMask::Bone: return "Bone";
    case CollisionMask::BallBone: return "BallBone";
  }
  return "";
}
