// uisoundgen SOUNDS_DIR: writes the interface's click sounds into the game's sounds folder.
// Every run writes the same bytes.
#include <exception>
#include <iostream>
#include <string>

#include "ClickSounds.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: uisoundgen SOUNDS_DIR\n";
    return 2;
  }
  try {
    if (!uisoundgen::WriteSounds(argv[1])) {
      std::cerr << "uisoundgen: cannot make the folder " << argv[1] << "\n";
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << "uisoundgen: writing failed: " << e.what() << "\n";
    return 1;
  }
  std::cout << "uisoundgen: sounds written to " << argv[1] << "\n";
  return 0;
}
