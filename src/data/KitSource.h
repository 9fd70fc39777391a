#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/TeamType.h"
#include "foundation/color/ColorX.h"

namespace platform {
class Texture;
}

// What the kit records ask of the loaded player models: the authored kit masks and textures and
// the boots colours. The game registers how the running source is found at start-up; without
// one, or before the models are loaded, a kit has no authored mask and new boots are white.
class KitSource {
 public:
  using TextureRef = std::shared_ptr<platform::Texture>;
  using Finder = const KitSource* (*)();

  static void SetFinder(Finder finder) { _finder = finder; }
  // The running source, or null.
  static const KitSource* Find() { return _finder ? _finder() : nullptr; }

  virtual ~KitSource() = default;
  // The first club mask of that name, or null.
  virtual TextureRef GetJerseyMask(const std::string& name) const = 0;
  // A uniform pick among the national masks for National, else the club masks, leaving out
  // those of excluding; null when none is left.
  virtual TextureRef GetRandomJerseyMask(TeamType teamType, const std::vector<TextureRef>& excluding = {}) const = 0;
  virtual TextureRef GetRandomGkJerseyMask(const std::vector<TextureRef>& excluding = {}) const = 0;
  virtual ColorX GetRandomBootsColor() const = 0;
  // The default club mask (the first; null without masks), the default kit texture and the
  // fully transparent one.
  virtual TextureRef GetDefaultJerseyMask() const = 0;
  virtual TextureRef GetMainJerseyTexture() const = 0;
  virtual TextureRef GetClearTexture() const = 0;

 private:
  static Finder _finder;
};
