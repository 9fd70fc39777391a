#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// PNG and JPEG decoding and PNG encoding of RGBA8 pixels. Rows are stored bottom row first,
// as textures keep them.
class ImageCodec {
 public:
  struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
  };
  static constexpr int kMaxSide = 8192;
  // A few bytes may declare a huge image: a decode refuses, before it allocates, more pixels
  // (four bytes each) than these.
  static constexpr std::size_t kMaxPixels = 4096 * 4096;      // content and models (64 MB)
  static constexpr std::size_t kMaxUserPixels = 2048 * 2048;  // the user's folders and downloads (16 MB)

  // nullopt with a logged reason for bytes that are no PNG or JPEG, damaged, or larger than
  // maxPixels.
  static std::optional<Pixels> Decode(const std::uint8_t* data, std::size_t size, const std::string& what = "image",
                                      std::size_t maxPixels = kMaxPixels);
  static std::optional<Pixels> Decode(const std::vector<std::uint8_t>& bytes, const std::string& what = "image",
                                      std::size_t maxPixels = kMaxPixels) {
    return Decode(bytes.data(), bytes.size(), what, maxPixels);
  }
  static std::vector<std::uint8_t> EncodePNG(const Pixels& image);

 private:
  static std::optional<Pixels> DecodePNG(const std::uint8_t* data, std::size_t size, const std::string& what,
                                         std::size_t maxPixels);
  static std::optional<Pixels> DecodeJPEG(const std::uint8_t* data, std::size_t size, const std::string& what,
                                          std::size_t maxPixels);
};

}  // namespace platform
