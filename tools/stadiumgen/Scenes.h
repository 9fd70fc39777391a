#pragma once
#include <string>

namespace stadiumgen {

struct ModelsInfo;

// The match scene "_game" (pitch, goals, ball, sides and zones, the rules driver, teams,
// camera, light, crowd, the pitch-side details, the predictor), the stadium scene "_stadium1"
// (stands, boards, the crowd's flip-books, the robot camera, the culling registry and boxes) and
// the rain, snow and confetti templates.
bool WriteScenes(const std::string& contentRoot, const ModelsInfo& info);

}  // namespace stadiumgen
