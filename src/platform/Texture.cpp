/*
 * Keeps an RGBA8 image in memory and mirrors it to an OpenGL ES texture on demand. Loading runs
 * from bytes through ImageCodec to FromPixels, which checks sizes before an object exists. Pixel
 * changes touch memory only; _dirty records that the GPU copy is stale, and Bind uploads it.
 * Handles are tagged with the GraphicsContext generation, so one from an earlier context is
 * neither drawn with nor deleted. Bind needs a current GL context, the pixel methods do not.
 */
#include "platform/Texture.h"

#include <GLES3/gl3.h>

#include <fstream>
#include <map>

#include "platform/Content.h"
#include "platform/GraphicsContext.h"
#include "platform/ImageCodec.h"
#include "platform/Log.h"

namespace platform {

namespace {
// Adding 0.5 rounds to nearest instead of truncating: 0.5 gives 127.5 + 0.5 = 128, and 1 gives
// 255.5, cut to 255. Clamping first keeps the cast within a byte.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); }
}  // namespace

Texture::Texture(int width, int height) { Resize(width, height); }

Texture::~Texture() { DeleteGpu(); }

void Texture::Resize(int width, int height) {
  // Both sides end up at least 1, so the edge clamping in GetPixel has a pixel to land on.
  _width = std::clamp(width, 1, ImageCodec::kMaxSide);
  _height = std::clamp(height, 1, ImageCodec::kMaxSide);
  _pixels.assign(static_cast<size_t>(_width) * _height * 4, 0);
  _dirty = true;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
  // Rejected here because the constructor would clamp a bad size silently, and _width and _height
  // would then disagree with the buffer moved in below.
  if (width < 1 || height < 1 || width > ImageCodec::kMaxSide || height > ImageCodec::kMaxSide) return nullptr;
  if (rgba.size() != static_cast<size_t>(width) * height * 4) return nullptr;
  auto t = std::make_shared<Texture>(width, height);
  t->_pixels = std::move(rgba);
  return t;
}

std::shared_ptr<Texture> Texture::Decode(const std::vector<std::uint8_t>& bytes, const std::string& what,
                                         std::size_t maxPixels) {
  auto image = ImageCodec::Decode(bytes, what, maxPixels);
  if (!image) return nullptr;
  auto t = FromPixels(image->width, image->height, std::move(image->rgba));
  if (t) t->name = what;
  return t;
}

std::shared_ptr<Texture> Texture::LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("image file missing: " + path);
    return nullptr;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  return Decode(bytes, path);
}

std::shared_ptr<Texture> Texture::LoadContent(const std::string& relative) {
  // Shared by the file it comes from, so that a change of content folder (tools, tests) never
  // hands out an image of another folder.
  static std::map<std::string, std::weak_ptr<Texture>> cache;
  std::string path = Content::Find(relative);
  if (path.empty()) {
    Log::Error("content image missing: " + relative);
    return nullptr;
  }
  // The cache holds weak references, so an image is freed with its last user and loaded again on
  // the next request.
  if (auto hit = cache[path].lock()) return hit;
  auto bytes = Content::ReadBytes(relative);
  auto t = bytes ? Decode(*bytes, relative) : nullptr;
  // Failures are not remembered, so a later call tries the file again.
  if (t) cache[path] = t;
  return t;
}

std::shared_ptr<Texture> Texture::White() {
  // Held by a strong reference, so this one stays alive between uses.
  static std::shared_ptr<Texture> white = FromPixels(1, 1, {255, 255, 255, 255});
  return white;
}

Color Texture::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, _width - 1);
  y = std::clamp(y, 0, _height - 1);
  const std::uint8_t* p = _pixels.data() + (static_cast<size_t>(y) * _width + x) * 4;
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

Color Texture::GetPixelBilinear(float u, float v) const {
  // Pixel centres lie at half positions, hence the shift. With width 4, u = 0.5 gives fx = 1.5:
  // pixels 1 and 2, mixed half and half.
  float fx = u * _width - 0.5f, fy = v * _height - 0.5f;
  // floor, not a plain cast, keeps the weights in 0 to 1 below zero: u = 0 gives fx = -0.5, x0 =
  // -1, tx = 0.5, and GetPixel clamps column -1 to 0.
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float tx = fx - x0, ty = fy - y0;
  auto mix = [](Color a, Color b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  };
  Color bottom = mix(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
  Color top = mix(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
  return mix(bottom, top, ty);
}

// Writes outside the image are ignored, whereas reads clamp. _dirty is left alone, so a run of
// writes must end with Apply to reach the GPU.
void Texture::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  std::uint8_t* p = _pixels.data() + (static_cast<size_t>(y) * _width + x) * 4;
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

bool Texture::SetPixels(std::vector<std::uint8_t> rgba) {
  if (rgba.size() != _pixels.size()) return false;
  _pixels = std::move(rgba);
  _dirty = true;
  return true;
}

bool Texture::LoadImage(const std::vector<std::uint8_t>& bytes) {
  auto image = ImageCodec::Decode(bytes, name.empty() ? "image" : name);
  // Nothing has been modified yet, so a failed decode keeps the old image whole.
  if (!image) return false;
  _width = image->width;
  _height = image->height;
  _pixels = std::move(image->rgba);
  _dirty = true;
  return true;
}

std::vector<std::uint8_t> Texture::EncodeToPNG() const { return ImageCodec::EncodePNG({_width, _height, _pixels}); }

bool Texture::GpuValid() const { return _handle != 0 && _generation == GraphicsContext::generation(); }

void Texture::AdoptHandle(unsigned handle) {
  _handle = handle;
  _generation = GraphicsContext::generation();
}

void Texture::DeleteGpu() {
  // A handle of another generation may by now name an unrelated texture in the new context, so it
  // is only forgotten, not deleted.
  if (GpuValid() && GraphicsContext::current()) {
    GLuint h = _handle;
    glDeleteTextures(1, &h);
  }
  _handle = 0;
}

void Texture::Bind(int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  if (!GpuValid()) {
    GLuint h = 0;
    glGenTextures(1, &h);
    AdoptHandle(h);
    // A newly generated name has no storage, so the pixels must be uploaded even if they have not
    // changed.
    _dirty = true;
  }
  glBindTexture(GL_TEXTURE_2D, _handle);
  if (_dirty) {
    // Rows are packed without padding, whatever alignment earlier GL code has set.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, _pixels.data());
    _dirty = false;
  }
  // Set on each bind, so changing filterMode or wrapMode needs no Apply. Only level 0 is uploaded,
  // so the minifying filter must be one without mipmaps.
  GLint filter = filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  GLint wrap = wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace platform
