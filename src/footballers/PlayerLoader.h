#pragma once
#include "foundation/color/ColorX.h"
#include <memory>
#include <string>
#include <vector>

#include "data/TeamType.h"
#include "platform/Component.h"

namespace platform {
class Texture;
}

// The persistent player-model loader. What the kits need of it so far: the kit textures.
class PlayerLoader : public platform::Component {
 public:
  using TextureRef = std::shared_ptr<platform::Texture>;

  static PlayerLoader* current;

  TextureRef mainJerseyTexture;          // the default kit texture
  std::vector<TextureRef> jerseys;          // club kit masks; the first is the default mask
  std::vector<TextureRef> nationalJerseys;  // national kit masks
  std::vector<TextureRef> gkJerseys;        // goalkeeper kit masks
  TextureRef clearTexture;               // fully transparent
  std::vector<ColorX> bootsColors;       // the default boots colours

  // The first club mask of that name, or null.
  TextureRef GetJerseyMask(const std::string& name) const;
  // A uniform pick among the national masks for National, else the club masks, leaving out
  // those of excluding; null when none is left.
  TextureRef GetRandomJerseyMask(TeamType teamType, const std::vector<TextureRef>& excluding = {}) const;
  TextureRef GetRandomGkJerseyMask(const std::vector<TextureRef>& excluding = {}) const;
  // A uniform pick among bootsColors (white when there are none).
  ColorX GetRandomBootsColor() const;

  // Textures are content paths; a mask is named after its file ("kits/stripes.png" is "stripes").
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;
};
