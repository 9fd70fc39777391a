/*
 * Generates the stadium content into a temporary directory, walks the result and compares each
 * regular file with the one at the same relative path under content.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "../../../tools/stadiumgen/Generator.h"
#include "support/TempDir.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(TOUCHLINE_TEST_DATA) / "../../content";

std::vector<char> Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(StadiumGenerator, MakesTheCommittedFilesAgainByteForByte) {
  TempDir out;
  ASSERT_TRUE(stadiumgen::Generate(out.str()));
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(out.path())) {
    if (!entry.is_regular_file()) continue;
    // The path below the output directory is also the path below content, so the generator's
    // folder layout is checked along with the bytes.
    auto name = std::filesystem::relative(entry.path(), out.path());
    auto committed = Read(kContent / name);
    ASSERT_FALSE(committed.empty()) << name << " is not committed";
    EXPECT_TRUE(committed == Read(entry.path())) << name << " differs from what the generator makes";
    ++files;
  }
  // A floor on the count: a run that reported success but wrote nothing would skip the loop and
  // pass.
  EXPECT_GE(files, 40);  // models, textures, sounds, scenes and templates
}

}  // namespace
