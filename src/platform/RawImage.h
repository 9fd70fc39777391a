#pragma once
#include <memory>

#include "platform/Graphic.h"

namespace platform {

// A texture (a plain one or a render texture) shown over the rectangle, through a texture
// rectangle uvRect.
class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
  Rect uvRect{0, 0, 1, 1};

  void Populate(UIGeometry& out, float pixelsPerUnit) override;
  std::shared_ptr<Texture> mainTexture() const override { return texture ? texture : Texture::White(); }
  void Read(const ContentReader& r) override;
};

}  // namespace platform
