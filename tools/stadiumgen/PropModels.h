#pragma once
#include <string>

#include "Models.h"

namespace stadiumgen {

// robocam.glb: the robot camera's base, turret, arm and camera, each in its joint's own axes;
// details.glb: the pitch-side details shown at the higher object detail (corner flags, the
// dugouts, the photographers behind the goal lines).
bool WriteProps(const std::string& robotPath, const std::string& detailsPath);

}  // namespace stadiumgen
