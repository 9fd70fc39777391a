#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "platform/Json.h"

namespace bodygen {

// The kit mask textures. A mask's red, green and blue weigh the kit's first three colours and
// what they leave of 1 weighs the fourth: the shirt is red, its pattern and trim green, the socks
// blue and the shorts black. Club, goalkeeper and national designs are known by name.
class KitMasks {
 public:
  enum class Group { Club, Goalkeeper, National };
  struct Design {
    std::string name;
    Group group;
    std::string look;  // a few words on the design
    // The shirt's pattern: true where the second colour shows. su runs around the body from the
    // back's centre, sv up the shirt; fx is the front's left-to-right coordinate (-1 his left).
    std::function<bool(float su, float sv)> pattern;
    bool patternedSleeves = true, plainCollar = false;
  };

  static const std::vector<Design>& Designs();
  static Canvas Paint(const Design& design);
  // The default kit texture: white cloth with seams and shading that the mask colours tint.
  static Canvas Cloth();
  static platform::Json Describe();
  static constexpr int kSize = 256;
};

}  // namespace bodygen
