/*
 * Describes a part of a shared texture as a sprite, with its rectangle forced inside the texture
 * when created. LoadContent goes through Create too, so both ways obey the same limits.
 */
#include "platform/Sprite.h"

namespace platform {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
  if (!texture) return nullptr;
  auto s = std::make_shared<Sprite>();
  float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
  rect.x = Mathf::Clamp(rect.x, 0.0f, tw);
  rect.y = Mathf::Clamp(rect.y, 0.0f, th);
  // The size is limited by what remains after the origin: in a texture 64 wide, x 50 with width 30
  // becomes width 14.
  rect.width = Mathf::Clamp(rect.width, 0.0f, tw - rect.x);
  rect.height = Mathf::Clamp(rect.height, 0.0f, th - rect.y);
  s->_rect = rect;
  s->_pivot = pivot;
  s->_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  s->_border = glm::max(border, Vector4(0));
  s->name = texture->name;
  // Moved last, since the size and name above are still read from the texture.
  s->_texture = std::move(texture);
  return s;
}

std::shared_ptr<Sprite> Sprite::LoadContent(const std::string& relative, Vector4 border) {
  auto t = Texture::LoadContent(relative);
  if (!t) return nullptr;
  Rect whole{0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())};
  return Create(std::move(t), whole, {0.5f, 0.5f}, 100, border);
}

Rect Sprite::uvRect() const {
  float tw = static_cast<float>(_texture->width()), th = static_cast<float>(_texture->height());
  return {_rect.x / tw, _rect.y / th, _rect.width / tw, _rect.height / th};
}

}  // namespace platform
