#pragma once
#include <string>

#include "Models.h"

namespace stadiumgen {

// stadium.glb: the four stands (walls, seats, aisles, roofs, the tunnel, the floodlight masts),
// each one mesh in the stadium atlas's colours, and the apron.
bool WriteStadium(const std::string& path, const TextureFolder& textures);
// boards.glb: each row of advertising boards as one mesh over the boards atlas.
bool WriteBoards(const std::string& path, const TextureFolder& textures);
// crowd.glb: the crowd cards of every tier, one mesh each.
bool WriteCrowd(const std::string& path, const TextureFolder& textures);

}  // namespace stadiumgen
