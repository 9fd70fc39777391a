#include "platform/Texture.h"

#include <GLES3/gl3.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>

#include "platform/Content.h"
#include "platform/GraphicsContext.h"
#include "platform/ImageCodec.h"
#include "platform/Log.h"
#include "platform/QualitySettings.h"

namespace platform {

long Texture::_parameterChanges = 0;

namespace {
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); }

// The anisotropy the setting's forced mode gives textures authored without any: enough for the
// pitch seen at a low angle.
constexpr int kForcedAnisoLevel = 4;
constexpr int kMaxAnisoLevel = 16;

// The most anisotropy the current context offers; 1 without the extension.
float MaxAnisotropy() {
  static unsigned generation = 0;
  static float max = 1;
  if (generation == GraphicsContext::generation()) return max;
  generation = GraphicsContext::generation();
  const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  GLfloat reported = 1;
  if (extensions && std::strstr(extensions, "GL_EXT_texture_filter_anisotropic"))
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &reported);
  max = Texture::OfferedAnisotropy(extensions ? extensions : "", renderer ? renderer : "", reported);
  return max;
}
}  // namespace

Texture::Texture(int width, int height, bool mipChain) : _mipChain(mipChain) { Resize(width, height); }

Texture::~Texture() { DeleteGpu(); }

void Texture::Resize(int width, int height) {
  _width = std::clamp(width, 1, ImageCodec::kMaxSide);
  _height = std::clamp(height, 1, ImageCodec::kMaxSide);
  _pixels.assign(static_cast<size_t>(_width) * _height * 4, 0);
  _dirty = true;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<std::uint8_t> rgba, bool mipChain) {
  if (width < 1 || height < 1 || width > ImageCodec::kMaxSide || height > ImageCodec::kMaxSide) return nullptr;
  if (rgba.size() != static_cast<size_t>(width) * height * 4) return nullptr;
  auto t = std::make_shared<Texture>(1, 1, mipChain);
  t->_width = width;
  t->_height = height;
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
  if (auto hit = cache[path].lock()) return hit;
  auto bytes = Content::ReadBytes(relative);
  auto t = bytes ? Decode(*bytes, relative) : nullptr;
  if (t) cache[path] = t;
  return t;
}

std::shared_ptr<Texture> Texture::White() {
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
  float fx = u * _width - 0.5f, fy = v * _height - 0.5f;
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float tx = fx - x0, ty = fy - y0;
  auto mix = [](Color a, Color b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  };
  Color bottom = mix(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
  Color top = mix(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
  return mix(bottom, top, ty);
}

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
  _applied = {};
}

void Texture::DeleteGpu() {
  if (GpuValid() && GraphicsContext::current()) {
    GLuint h = _handle;
    glDeleteTextures(1, &h);
  }
  _handle = 0;
}

int Texture::mipmapCount() const {
  if (!_mipChain) return 1;
  int levels = 1;
  for (int side = std::max(_width, _height); side > 1; side /= 2) ++levels;
  return levels;
}

float Texture::OfferedAnisotropy(std::string_view extensions, std::string_view renderer, float reported) {
  if (extensions.find("GL_EXT_texture_filter_anisotropic") == std::string_view::npos) return 1;
  // A software rasteriser runs every anisotropic sample on the processor: on the match scene it
  // costs close to half the frame, for a sharper far end of the pitch only.
  for (std::string_view software : {"llvmpipe", "softpipe", "SwiftShader"})
    if (renderer.find(software) != std::string_view::npos) return 1;
  return std::max(1.0f, reported);
}

float Texture::EffectiveAnisotropy(const Texture& texture, float maxSupported) {
  if (texture.filterMode == FilterMode::Point || texture.mipmapCount() < 2) return 1;
  int level = std::clamp(texture.anisoLevel, 1, kMaxAnisoLevel);
  switch (QualitySettings::anisotropicFiltering()) {
    case QualitySettings::AnisotropicFiltering::Disable:
      level = 1;
      break;
    case QualitySettings::AnisotropicFiltering::ForceEnable:
      level = std::max(level, kForcedAnisoLevel);
      break;
    case QualitySettings::AnisotropicFiltering::Enable:
      break;
  }
  return std::clamp(static_cast<float>(level), 1.0f, std::max(1.0f, maxSupported));
}

std::vector<std::uint8_t> Texture::HalfSize(const std::vector<std::uint8_t>& rgba, int width, int height) {
  int w = std::max(1, width / 2), h = std::max(1, height / 2);
  std::vector<std::uint8_t> out(static_cast<size_t>(w) * h * 4);
  if (rgba.size() != static_cast<size_t>(width) * height * 4) return out;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // A side of 1 stays 1: both texels it covers are the same one.
      int x0 = std::min(x * 2, width - 1), x1 = std::min(x * 2 + 1, width - 1);
      int y0 = std::min(y * 2, height - 1), y1 = std::min(y * 2 + 1, height - 1);
      unsigned sum[4] = {0, 0, 0, 0};
      for (int sy : {y0, y1})
        for (int sx : {x0, x1}) {
          const std::uint8_t* p = rgba.data() + (static_cast<size_t>(sy) * width + sx) * 4;
          for (int c = 0; c < 3; ++c) sum[c] += p[c] * static_cast<unsigned>(p[3]);
          sum[3] += p[3];
        }
      std::uint8_t* q = out.data() + (static_cast<size_t>(y) * w + x) * 4;
      if (sum[3] == 0) {
        // All clear: the plain average keeps the colour of the clear texels.
        for (int c = 0; c < 3; ++c) {
          unsigned plain = 0;
          for (int sy : {y0, y1})
            for (int sx : {x0, x1}) plain += rgba[(static_cast<size_t>(sy) * width + sx) * 4 + c];
          q[c] = static_cast<std::uint8_t>((plain + 2) / 4);
        }
        q[3] = 0;
        continue;
      }
      for (int c = 0; c < 3; ++c) q[c] = static_cast<std::uint8_t>((sum[c] + sum[3] / 2) / sum[3]);
      q[3] = static_cast<std::uint8_t>((sum[3] + 2) / 4);
    }
  return out;
}

void Texture::Upload() {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, _pixels.data());
  int levels = mipmapCount();
  if (levels > 1) {
    std::vector<std::uint8_t> level = HalfSize(_pixels, _width, _height);
    int w = std::max(1, _width / 2), h = std::max(1, _height / 2);
    for (int i = 1; i < levels; ++i) {
      glTexImage2D(GL_TEXTURE_2D, i, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
      if (i + 1 == levels) break;
      level = HalfSize(level, w, h);
      w = std::max(1, w / 2);
      h = std::max(1, h / 2);
    }
  }
  // Levels beyond those given would leave the texture incomplete (drawn black).
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
  _dirty = false;
}

void Texture::ApplySampling() {
  bool mipmaps = mipmapCount() > 1;
  Sampling want;
  if (filterMode == FilterMode::Point) {
    want.minFilter = mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
    want.magFilter = GL_NEAREST;
  } else {
    bool blend = filterMode == FilterMode::Trilinear;
    want.minFilter = !mipmaps ? GL_LINEAR : blend ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    want.magFilter = GL_LINEAR;
  }
  want.wrap = wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  float maxSupported = MaxAnisotropy();
  want.anisotropy = EffectiveAnisotropy(*this, maxSupported);
  auto set = [](GLenum name, int value) {
    glTexParameteri(GL_TEXTURE_2D, name, value);
    ++_parameterChanges;
  };
  if (want.minFilter != _applied.minFilter) set(GL_TEXTURE_MIN_FILTER, want.minFilter);
  if (want.magFilter != _applied.magFilter) set(GL_TEXTURE_MAG_FILTER, want.magFilter);
  if (want.wrap != _applied.wrap) {
    set(GL_TEXTURE_WRAP_S, want.wrap);
    set(GL_TEXTURE_WRAP_T, want.wrap);
  }
  if (want.anisotropy != _applied.anisotropy && maxSupported > 1) {
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, want.anisotropy);
    ++_parameterChanges;
  }
  _applied = want;
}

void Texture::Bind(int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  if (!GpuValid()) {
    GLuint h = 0;
    glGenTextures(1, &h);
    AdoptHandle(h);
    _dirty = true;
  }
  glBindTexture(GL_TEXTURE_2D, _handle);
  if (_dirty) Upload();
  ApplySampling();
}

}  // namespace platform
