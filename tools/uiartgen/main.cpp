// uiartgen IMAGES_DIR: writes the interface's icons, palette and chart web into the game's
// texture folder. Every run writes the same bytes.
#include <iostream>

#include "Art.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: uiartgen IMAGES_DIR\n";
    return 2;
  }
  if (!uiartgen::WriteArt(argv[1])) {
    std::cerr << "uiartgen: cannot write the images into " << argv[1] << "\n";
    return 1;
  }
  std::cout << "uiartgen: images written to " << argv[1] << "\n";
  return 0;
}
