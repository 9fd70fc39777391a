#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempDir.h"

namespace {

const std::string kRoot = std::string(TOUCHLINE_TEST_DATA) + "/../..";

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(HomeSceneTest, TheGeneratorReproducesTheCommittedSceneByteForByte) {
  TempDir out;
  std::string written = out.str() + "/_home.json";
  std::string command = std::string("'") + TOUCHLINE_PYTHON + "' '" + kRoot + "/tools/scenes/home_scene.py' '" + written + "'";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  std::string committed = ReadAll(kRoot + "/content/scenes/_home.json");
  ASSERT_FALSE(committed.empty());
  EXPECT_TRUE(ReadAll(written) == committed) << "content/scenes/_home.json differs from what tools/scenes/home_scene.py writes";
}

}  // namespace
