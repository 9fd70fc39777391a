#pragma once
#include <string>

namespace stadiumgen {

struct ModelsInfo;

// The match scene "_game" (pitch, goals, ball, sides and zones, the rules driver, teams,
// camera, light, crowd, the predictor), the stadium scene "_stadium1" and the board templates.
bool WriteScenes(const std::string& contentRoot, const ModelsInfo& info);

}  // namespace stadiumgen
