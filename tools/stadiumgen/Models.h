#pragma once
#include <string>
#include <vector>

#include "platform/Math.h"

namespace stadiumgen {

// Goal-frame measures shared by the goal model and the match scene.
namespace GoalSize {
constexpr float halfWidth = 3.66f;  // inner edge of a post from the goal's centre
constexpr float postRadius = 0.06f;
constexpr float barHeight = 2.44f;  // underside of the crossbar
constexpr float roofDepth = 1.0f, roofBackHeight = 2.2f, depth = 2.0f;
constexpr int netColumns = 16, roofRows = 2, backRows = 6;
}  // namespace GoalSize

struct ModelsInfo {
  // Vertex indices of the goal net's cloth that hang on the frame.
  std::vector<int> netPinned;
};

// Where the textures the models embed are: on disk, and as the game names them.
struct TextureFolder {
  std::string disk, content;
  std::string file(const std::string& name) const { return disk + "/" + name; }
  std::string name(const std::string& name) const { return content + "/" + name; }
};

// Writes the pitch, goal, ball and pitch-marker models and those of the stadium (its stands, boards, crowd,
// robot camera, pitch-side details and weather) into folder.
bool WriteModels(const std::string& folder, const TextureFolder& textures, ModelsInfo& info);

}  // namespace stadiumgen
