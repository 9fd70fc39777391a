#pragma once
#include <map>
#include <string>
#include <vector>

#include "Canvas.h"
#include "platform/Json.h"

namespace bodygen {

// The textures of skin, heads, hair, boots, gloves and sleeves, the blob shadow, the squad
// numbers, the kit logos and the menu ball, and the colour lists the looks are chosen from.
class BodyTextures {
 public:
  static const std::vector<Color>& SkinTones();
  static const std::vector<Color>& HairColours();
  static const std::vector<Color>& BootsColours();
  static Canvas Skin(int tone);
  static Canvas Head(int tone);
  static Canvas Hair();
  static Canvas Boots();
  static Canvas Knit();
  static Canvas Shadow();
  static Canvas Clear();
  static Canvas KitLogo(int edition);
  static Canvas Ball();
  static Canvas RefereeMask();
  static platform::Json Looks();
  static constexpr int kNumbers = 99;
};

}  // namespace bodygen
