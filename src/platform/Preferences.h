#pragma once
#include <string>

namespace platform {

// The player's preferences: string values by key, kept in the file "preferences" of the
// game's configuration folder (UserFolders::Config). Every change is written at once; a file
// that cannot be read as preferences counts as empty and stays untouched until the next change.
class Preferences {
 public:
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes every value now; false (with a logged reason) when the file could not be replaced.
  static bool Save();

  static std::string filePath();
  // Tests: keep the file in folder instead (empty: the configuration folder again). The values
  // are read anew from there on next use.
  static void SetFolder(const std::string& folder);
  // Forgets the values in memory; the next use reads the file again.
  static void Reload();
  // Start-up state again: the configuration folder, nothing read yet.
  static void Reset() { SetFolder(""); }
};

}  // namespace platform
