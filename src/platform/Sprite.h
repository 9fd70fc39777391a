#pragma once
#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/Texture.h"

namespace platform {

// A rectangle of a texture drawn as an image: its pivot, its pixels per layout unit and a
// nine-slice border (left, bottom, right, top, in texture pixels).
class Sprite {
 public:
  // rect in texture pixels, clamped to the texture; null for a null texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100, Vector4 border = Vector4(0));
  // The whole of a content image as a sprite; null when the image is missing or damaged.
  static std::shared_ptr<Sprite> LoadContent(const std::string& relative, Vector4 border = Vector4(0));

  const std::shared_ptr<Texture>& texture() const { return _texture; }
  Rect rect() const { return _rect; }
  Vector2 pivot() const { return _pivot; }
  float pixelsPerUnit() const { return _pixelsPerUnit; }
  Vector4 border() const { return _border; }
  // The rectangle in texture coordinates (0 to 1).
  Rect uvRect() const;
  std::string name;

 private:
  std::shared_ptr<Texture> _texture;
  Rect _rect;
  Vector2 _pivot{0.5f};
  float _pixelsPerUnit = 100;
  Vector4 _border{0};
};

}  // namespace platform
