#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace uiartgen {

// One image of the interface: RGBA bytes, bottom row first.
struct ArtImage {
  std::string file;
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

// Every image the generator makes: white icons that the interface tints (two also four times as
// large), the card icons in their own colours, the colour picker's palette and the ability chart's web.
std::vector<ArtImage> InterfaceArt();
// The palette's colour at a point (0 to 1 across, 0 to 1 up), before its rounded corners.
void PaletteColor(float across, float up, float rgb[3]);
// Writes every image as PNG into the folder, made when missing; false when it cannot.
bool WriteArt(const std::string& folder);

}  // namespace uiartgen
