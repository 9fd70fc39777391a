/*
 * Runs the body generator in memory and compares each file it returns with the one in the content
 * folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "../../../tools/bodygen/Generator.h"

namespace {

const std::string kContent = std::string(TOUCHLINE_TEST_DATA) + "/../../content/";

// A file that cannot be opened gives an empty vector, which the test reports as not committed.
std::vector<std::uint8_t> Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BodyGenerator, MakesTheCommittedFilesAgainByteForByte) {
  auto files = bodygen::Generator::Generate();
  ASSERT_GE(files.size(), 60u);  // models, clips, textures, controllers and their lists
  for (const auto& [name, bytes] : files) {
    auto committed = Read(kContent + name);
    ASSERT_FALSE(committed.empty()) << name << " is not committed";
    EXPECT_TRUE(committed == bytes) << name << " differs from what the generator makes";
  }
}

}  // namespace
