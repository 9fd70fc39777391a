#pragma once
#include <filesystem>
#include <string>

#include "foundation/FilePath.h"
#include "platform/Preferences.h"
#include "support/TempDir.h"

// Preferences and a storage root with its four folders in a temporary folder.
class TestStorage {
 public:
  TestStorage() {
    Use();
    for (const char* f : {"Data", "Profiles", "Logos", "Kits"})
      std::filesystem::create_directories(dir.path() / "root" / f);
  }
  // Points the preferences and the storage root here (again, after the statics were reset).
  void Use() const {
    platform::Preferences::SetFolder(dir / "prefs");
    FilePath::SetRoot(dir / "root");
  }
  ~TestStorage() { platform::Preferences::SetFolder(""); }

  static std::string Sample(const std::string& name) {
    const char* data = std::getenv("TOUCHLINE_TEST_DATA");
    return std::string(data ? data : TOUCHLINE_TEST_DATA) + "/records/" + name;
  }
  // Copies a sample record file into the storage root's Data folder under another name.
  void PutData(const std::string& sample, const std::string& as) const {
    std::filesystem::copy_file(Sample(sample), FilePath::Data() + as,
                               std::filesystem::copy_options::overwrite_existing);
  }

  TempDir dir;
};
