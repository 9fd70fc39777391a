// stadiumgen CONTENT_DIR: writes the stadium's models, textures, sounds, scenes and templates
// into the game's content folder. Every run writes the same bytes.
#include <iostream>
#include <string>

#include "Models.h"
#include "Scenes.h"
#include "Sounds.h"
#include "Textures.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: stadiumgen CONTENT_DIR\n";
    return 2;
  }
  std::string root = argv[1];
  stadiumgen::ModelsInfo info;
  bool ok = stadiumgen::WriteTextures(root + "/textures/stadium");
  ok = ok && stadiumgen::WriteModels(root + "/models/stadium", {root + "/textures/stadium", "textures/stadium"}, info);
  ok = ok && stadiumgen::WriteSounds(root + "/sounds");
  ok = ok && stadiumgen::WriteScenes(root, info);
  if (!ok) {
    std::cerr << "stadiumgen: writing failed\n";
    return 1;
  }
  std::cout << "stadiumgen: content written to " << root << "\n";
  return 0;
}
