#pragma once
#include <string>

namespace stadiumgen {

// Ground, ground size in metres that the grass textures cover (the pitch and its surround).
constexpr float kGroundLength = 125, kGroundWidth = 88;

// The stadium's textures: grass sets, markings, nets, balls, crowd, boards, floodlights.
bool WriteTextures(const std::string& folder);

}  // namespace stadiumgen
