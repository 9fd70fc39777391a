#include "Generator.h"

#include "Models.h"
#include "Scenes.h"
#include "Sounds.h"
#include "Textures.h"

namespace stadiumgen {

bool Generate(const std::string& root) {
  ModelsInfo info;
  // The models embed the textures, so these come first.
  bool ok = WriteTextures(root + "/textures/stadium");
  ok = ok && WriteModels(root + "/models/stadium", {root + "/textures/stadium", "textures/stadium"}, info);
  ok = ok && WriteSounds(root + "/sounds");
  ok = ok && WriteScenes(root, info);
  return ok;
}

}  // namespace stadiumgen
