// stadiumgen CONTENT_DIR: writes the stadium's models, textures, sounds, scenes and templates
// into the game's content folder. Every run writes the same bytes.
#include <iostream>
#include <string>

#include "Generator.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: stadiumgen CONTENT_DIR\n";
    return 2;
  }
  std::string root = argv[1];
  if (!stadiumgen::Generate(root)) {
    std::cerr << "stadiumgen: writing failed\n";
    return 1;
  }
  std::cout << "stadiumgen: content written to " << root << "\n";
  return 0;
}
