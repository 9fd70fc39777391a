/*
 * Checks that string preferences reach a JSON file and come back, and what happens when that file
 * is damaged or cannot be written. Preferences is static, so the fixture points it at a temporary
 * folder before each test. Reload discards the values in memory and reads the file again, which is
 * how the tests tell a stored value from one merely remembered.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/AtomicFile.h"
#include "platform/Json.h"
#include "platform/Preferences.h"
#include "support/TempDir.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override { Preferences::SetFolder(folder.str()); }

  // What the preferences file holds; never follows a link (one to /dev/full would not end).
  std::string FileText() const {
    if (fs::is_symlink(Preferences::filePath())) return "<a link>";
    std::ifstream in(Preferences::filePath(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  TempDir folder;
};

TEST_F(PreferencesTest, ValuesSurviveReloadsAndEveryChangeIsWritten) {
  EXPECT_EQ(Preferences::GetString("uid", "none"), "none");
  Preferences::SetString("uid", "3f2a");
  Preferences::SetString("showTutorial", "false");
  Preferences::SetString("rootPath", "");

  // Save has not been called: each setter has already written the file, and everything read below
  // comes from there.
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetString("uid"), "3f2a");
  EXPECT_EQ(Preferences::GetString("showTutorial"), "false");
  EXPECT_TRUE(Preferences::HasKey("rootPath")) << "an empty value is still a value";
  EXPECT_EQ(Preferences::GetString("rootPath", "default"), "");
  EXPECT_FALSE(fs::exists(AtomicFile::TemporaryPath(Preferences::filePath())));

  Preferences::DeleteKey("uid");
  Preferences::Reload();
  EXPECT_FALSE(Preferences::HasKey("uid"));
  EXPECT_TRUE(Preferences::HasKey("showTutorial"));

  Preferences::DeleteAll();
  Preferences::Reload();
  EXPECT_FALSE(Preferences::HasKey("showTutorial"));
}

TEST_F(PreferencesTest, ConfigurationFolderFollowsXdgConfigHome) {
  Preferences::SetFolder("");
  // XDG_CONFIG_HOME must be set for the test run, since a std::string cannot be built from a null
  // pointer.
  EXPECT_EQ(Preferences::filePath(), std::string(std::getenv("XDG_CONFIG_HOME")) + "/touchline/preferences");
  Preferences::SetString("showBanner", "true");
  EXPECT_TRUE(fs::exists(Preferences::filePath()));
  // This file lies outside the fixture's temporary folder, so its values are removed here.
  Preferences::DeleteAll();
}

TEST_F(PreferencesTest, DamagedFileReadsAsEmptyAndIsKeptUntilTheNextChange) {
  // The binary case gives its length because its first byte is zero, which would otherwise end the
  // string at once. The last case is one byte over 1 MiB.
  const std::string cases[] = {
      "{\"uid\": \"abc\"",          // cut short
      "[\"uid\", \"abc\"]",         // not an object
      "\"uid\"",
      std::string("\0\x01\xff\xfe", 4),
      std::string((1 << 20) + 1, ' '),  // far larger than any preferences file
  };
  for (const std::string& damaged : cases) {
    folder.Write("preferences", damaged);
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("uid"));
    EXPECT_EQ(Preferences::GetString("uid", "fresh"), "fresh");
    EXPECT_EQ(FileText(), damaged) << "reading must not rewrite the file";

    Preferences::SetString("rootPath", "/data");
    Json written = Json::parse(FileText());
    // The change starts from an empty set: the uid in the damaged text is not salvaged.
    EXPECT_EQ(written, Json({{"rootPath", "/data"}}));
  }
}

TEST_F(PreferencesTest, NonStringValuesAreSkippedAndTheRestKept) {
  // No Reload is needed: SetFolder leaves the file unread until the first access, which comes
  // after this write.
  folder.Write("preferences", R"({"uid": "abc", "count": 3, "flags": [true]})");
  EXPECT_EQ(Preferences::GetString("uid"), "abc");
  EXPECT_FALSE(Preferences::HasKey("count"));
  EXPECT_FALSE(Preferences::HasKey("flags"));
}

TEST_F(PreferencesTest, FailedWriteLeavesTheOldFile) {
  Preferences::SetString("uid", "old");
  std::string before = FileText();
  std::string temporary = AtomicFile::TemporaryPath(Preferences::filePath());
  // A full disk, and a temporary file that cannot be created.
  auto fullDisk = [&] { fs::create_symlink("/dev/full", temporary); };
  // A directory cannot be opened as a file, so this fails at the start, while writes to /dev/full
  // fail for lack of space.
  auto blocked = [&] { fs::create_directory(temporary); };
  for (auto sabotage : {std::function<void()>(fullDisk), std::function<void()>(blocked)}) {
    sabotage();
    Preferences::SetString("uid", "new");  // its write fails
    EXPECT_EQ(Preferences::GetString("uid"), "new") << "the value is kept for this run";
    EXPECT_EQ(FileText(), before);
    // Cleared and set up again so that Save meets the same obstacle, whether or not the failed
    // write removed it.
    fs::remove_all(temporary);
    sabotage();
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(FileText(), before);
    EXPECT_TRUE(fs::is_regular_file(Preferences::filePath()));
    // The new value lived only in memory, so reading the file brings back the old one.
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString("uid"), "old");
    fs::remove_all(temporary);
  }
}

TEST_F(PreferencesTest, InvalidTextInAValueDoesNotStopSaving) {
  Preferences::SetString("name", "caf\xe9");  // Latin-1, not UTF-8
  EXPECT_TRUE(Preferences::Save());
  Preferences::Reload();
  // Only the key is checked; how the invalid byte is stored is left open.
  EXPECT_TRUE(Preferences::HasKey("name"));
}

}  // namespace
