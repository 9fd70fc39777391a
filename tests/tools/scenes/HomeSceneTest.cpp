/*
 * Runs the Python scene generator into a temporary directory and compares two of the files it
 * writes with their counterparts under content, byte for byte.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempDir.h"

namespace {

const std::string kRoot = std::string(TOUCHLINE_TEST_DATA) + "/../..";

// A file that cannot be opened reads as an empty string. The test therefore checks the committed
// text for emptiness first, as two absent files would compare equal.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(HomeSceneTest, TheGeneratorReproducesTheCommittedFilesByteForByte) {
  TempDir out;
  std::string command = std::string("'") + TOUCHLINE_PYTHON + "' '" + kRoot + "/tools/scenes/home_scene.py' '" + out.str() + "'";
  int status = std::system(command.c_str());
  // system returns a wait status rather than the exit code, so both macros are needed.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  for (const char* file : {"scenes/_home.json", "templates/MenuFriendlyMatch.json"}) {
    std::string committed = ReadAll(kRoot + "/content/" + file);
    ASSERT_FALSE(committed.empty()) << file;
    EXPECT_TRUE(ReadAll(out.str() + "/" + file) == committed)
        << "content/" << file << " differs from what tools/scenes/home_scene.py writes";
  }
}

}  // namespace
