#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ImageCodec.h"
#include "platform/Math.h"

namespace platform {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

// An RGBA8 image. Its pixels stay readable in memory (origin at the lower left); the GPU copy
// is made when the texture is first drawn and refreshed by Apply after pixel changes.
class Texture {
 public:
  Texture(int width, int height);
  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // rgba holds width × height × 4 bytes, bottom row first; null when it does not.
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<std::uint8_t> rgba);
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
  FilterMode filterMode = FilterMode::Bilinear;
  WrapMode wrapMode = WrapMode::Clamp;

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

  int _width, _height;
  std::vector<std::uint8_t> _pixels;
  unsigned _handle = 0;
  unsigned _generation = 0;
  bool _dirty = true;
};

}  // namespace platform
