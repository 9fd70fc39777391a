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

  // nullopt with a logged reason for bytes that are no PNG or JPEG, damaged or too large.
  static std::optional<Pixels> Decode(const std::uint8_t* data, std::size_t size, const std::string& what = "image");
  static std::optional<Pixels> Decode(const std::vector<std::uint8_t>& bytes, const std::string& what = "image") {
    return Decode(bytes.data(), bytes.size(), what);
  }
  static std::vector<std::uint8_t> EncodePNG(const Pixels& image);

 private:
  static std::optional<Pixels> DecodePNG(const std::uint8_t* data, std::size_t size, const std::string& what);
  static std::optional<Pixels> DecodeJPEG(const std::uint8_t* data, std::size_t size, const std::string& what);
};

}  // namespace platform
