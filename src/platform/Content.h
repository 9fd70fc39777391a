#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Json.h"

namespace platform {

// The game's shipped content (scenes, templates, resources, fonts, sounds), read by path
// relative to the content folder: "content" beside the executable, else the source tree's.
class Content {
 public:
  static std::string root();
  static void SetRoot(std::string root);  // tests and tools
  // Start-up state again: the content folder found beside the executable or in the sources.
  static void Reset();
  // The full path of a content file, or empty when there is none.
  static std::string Find(const std::string& relative);
  static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& relative);
  static std::optional<std::string> ReadText(const std::string& relative);
  // Parses a JSON content file; nullopt (with a logged reason) when missing or malformed.
  static std::optional<Json> ReadJson(const std::string& relative);

 private:
  static std::string& Root();
};

}  // namespace platform
