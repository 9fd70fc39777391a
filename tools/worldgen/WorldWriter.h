#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "World.h"

// Writes the shipped database under a content folder: the JSON lists (database/), the record
// files (resources/Data/), the logos, flags and number textures (resources/Logos, Flags,
// Numbers). Images are painted on several threads; the output does not depend on how many.
class WorldWriter {
 public:
  explicit WorldWriter(std::filesystem::path content) : _content(std::move(content)) {}
  // Throws std::runtime_error naming the file that could not be written.
  void Write(const World& world) const;

 private:
  struct Image {
    std::string path;
    std::function<std::vector<std::uint8_t>()> paint;
  };
  void WriteData(const World& world) const;
  void WriteImages(const World& world) const;
  void Clear(const std::string& folder) const;
  void Save(const std::string& relative, const std::vector<std::uint8_t>& bytes) const;
  void Save(const std::string& relative, const std::string& text) const;

  std::filesystem::path _content;
};
