/*
 * Draws one textured, tinted rectangle and reads its settings from content.
 */
#include "platform/RawImage.h"

#include "platform/ContentReader.h"
#include "platform/RectTransform.h"

namespace platform {

void RawImage::Populate(UIGeometry& out, float) { out.AddRect(rectTransform().rect(), uvRect, color); }

void RawImage::Read(const ContentReader& r) {
  Graphic::Read(r);
  std::string path;
  r.Get("texture", path);
  // An empty path keeps the present texture; with none set, mainTexture falls back to white.
  if (!path.empty()) texture = Texture::LoadContent(path);
  // Carries x, y, width and height, starting from the current values.
  Vector4 uv(uvRect.x, uvRect.y, uvRect.width, uvRect.height);
  r.Get("uvRect", uv);
  uvRect = {uv.x, uv.y, uv.z, uv.w};
}

}  // namespace platform
