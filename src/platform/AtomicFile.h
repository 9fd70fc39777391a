#pragma once
#include <string>
#include <string_view>

namespace platform {

// Replaces a file's contents all at once: the bytes go to a temporary file beside it, which is
// flushed to storage and then renamed over the old one. A failure at any step leaves the old
// file as it was.
class AtomicFile {
 public:
  // Returns false with the reason in error.
  static bool Write(const std::string& path, std::string_view bytes, std::string& error);
  // The temporary file that Write uses for path.
  static std::string TemporaryPath(const std::string& path) { return path + ".tmp"; }
};

}  // namespace platform
