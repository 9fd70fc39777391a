#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/Json.h"

namespace bodygen {

// Everything the tool makes, as files by their path under content/.
class Generator {
 public:
  using Files = std::map<std::string, std::vector<std::uint8_t>>;
  static Files Generate();
  // Writes the files under root (the content folder); false with a message on failure.
  static bool Write(const Files& files, const std::filesystem::path& root);

 private:
  static void AddTextures(Files& files);
  static std::vector<std::uint8_t> Text(const platform::Json& json);
};

}  // namespace bodygen
