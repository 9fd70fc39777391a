#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Files and folders of the device's storage.
class Files {
 public:
  static bool Exists(const std::string& path);
  static bool IsDirectory(const std::string& path);
  // Creates the folder and its missing parents; false when it cannot.
  static bool CreateDirectories(const std::string& path);
  // Deletes a file; nothing when there is none. False only when it exists and stays.
  static bool Delete(const std::string& path);
  // The whole file, or nullopt when missing, unreadable or larger than maxBytes.
  static std::optional<std::vector<std::uint8_t>> ReadAll(const std::string& path,
                                                           std::uint64_t maxBytes = 256ull << 20);
  // Replaces the file with bytes so that a reader sees either the old file or the new one
  // (see AtomicFile). Throws std::runtime_error on failure, leaving the old file as it was.
  static void WriteAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);
  // Creates, closes and deletes a file with a random name in the folder.
  static bool CanWriteIn(const std::string& folder);
  static std::string Parent(const std::string& path);
  static std::vector<std::string> List(const std::string& folder);
};

}  // namespace platform
