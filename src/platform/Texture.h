#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ImageCodec.h"
#include "platform/Math.h"

namespace platform {

// Point: the nearest texel; Bilinear: four texels of the nearest mipmap; Trilinear: blended
// between the two nearest mipmaps as well.
enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Clamp, Repeat };

// An RGBA8 image. Its pixels stay readable in memory (origin at the lower left); the GPU copy
// is made when the texture is first drawn and refreshed by Apply after pixel changes. With a
// mip chain the GPU copy also holds every halved size down to 1 × 1, made from the pixels on
// upload. Filtering, wrapping and anisotropy reach the GPU copy when it is made and again only
// when they change.
class Texture {
 public:
  Texture(int width, int height, bool mipChain = true);
  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // rgba holds width × height × 4 bytes, bottom row first; null when it does not.
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                             bool mipChain = true);
  // PNG or JPEG bytes; null (with a logged reason) for damaged or unknown data, or for more
  // pixels than maxPixels (ImageCodec's caps).
  static std::shared_ptr<Texture> Decode(const std::vector<std::uint8_t>& bytes, const std::string& what = "image",
                                         std::size_t maxPixels = ImageCodec::kMaxPixels);
  static std::shared_ptr<Texture> LoadFile(const std::string& path);
  // A content image ("images/ball.png"), shared by every caller.
  static std::shared_ptr<Texture> LoadContent(const std::string& relative);
  static std::shared_ptr<Texture> White();

  int width() const { return _width; }
  int height() const { return _height; }
  std::string name;
  FilterMode filterMode = FilterMode::Trilinear;
  WrapMode wrapMode = WrapMode::Clamp;
  // 1 no anisotropic filtering, up to 16; the quality setting may turn it off or raise it.
  int anisoLevel = 1;
  // Levels of the GPU copy: 1 without a mip chain.
  int mipmapCount() const;
  // The anisotropy a texture's GPU copy is sampled with: its level as the quality setting takes
  // it, none without mipmaps or with point filtering, at most what the GPU offers.
  static float EffectiveAnisotropy(const Texture& texture, float maxSupported);
  // The most anisotropy worth asking of a context with these extensions and renderer name that
  // reports this maximum: 1 without the extension, and on a software rasteriser.
  static float OfferedAnisotropy(std::string_view extensions, std::string_view renderer, float reported);
  // Half the size (rounded down, at least 1), each texel the average of the 2 × 2 it covers with
  // colours weighted by their alpha, so that clear texels do not darken their neighbours.
  static std::vector<std::uint8_t> HalfSize(const std::vector<std::uint8_t>& rgba, int width, int height);
  // Parameter changes made on GPU copies so far, for tests and diagnostics.
  static long parameterChanges() { return _parameterChanges; }
  static void Reset() { _parameterChanges = 0; }

  // Pixels outside the image read the nearest edge pixel.
  Color GetPixel(int x, int y) const;
  Color GetPixelBilinear(float u, float v) const;
  void SetPixel(int x, int y, Color c);
  const std::vector<std::uint8_t>& pixels() const { return _pixels; }
  // The pixels for editing in place; the GPU copy is refreshed when next drawn.
  std::vector<std::uint8_t>& EditPixels() {
    _dirty = true;
    return _pixels;
  }
  // Replaces the pixels (same size); false when the size does not match.
  bool SetPixels(std::vector<std::uint8_t> rgba);
  // Replaces size and pixels from PNG or JPEG bytes; false, unchanged, on bad data.
  bool LoadImage(const std::vector<std::uint8_t>& bytes);
  void Apply() { _dirty = true; }
  std::vector<std::uint8_t> EncodeToPNG() const;

  // Rendering side: binds the GPU copy to a texture unit, making or refreshing it as needed.
  virtual void Bind(int unit);
  unsigned glHandle() const { return _handle; }

 protected:
  void Resize(int width, int height);
  bool GpuValid() const;
  void AdoptHandle(unsigned handle);
  void DeleteGpu();
  // Sets on the bound GPU copy what differs from what it was last given.
  void ApplySampling();

  int _width, _height;
  std::vector<std::uint8_t> _pixels;
  unsigned _handle = 0;
  unsigned _generation = 0;
  bool _dirty = true;
  bool _mipChain;

 private:
  void Upload();

  // What the GPU copy was last given (-1: nothing yet).
  struct Sampling {
    int minFilter = -1, magFilter = -1, wrap = -1;
    float anisotropy = -1;
  };
  Sampling _applied;
  static long _parameterChanges;
};

}  // namespace platform
