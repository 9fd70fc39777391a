#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "support/StaticStateReset.h"

// Tests never touch the user's own folders: every per-user folder points into a fresh
// temporary folder for the run. Every test starts from the start-up state of the statics, the
// game introduced to the engine and its hooks handed over as at its own start-up.
int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  fs::path home = fs::temp_directory_path() / ("touchline-home-" + std::to_string(getpid()));
  fs::create_directories(home);
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
  setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
  ResetStaticState();
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new StaticStateReset);
  int rc = RUN_ALL_TESTS();
  std::error_code ec;
  fs::remove_all(home, ec);
  return rc;
}
