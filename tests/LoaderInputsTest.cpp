// The inputs the fuzz targets of tests/fuzz once found faults with, fed to their loaders again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "ComponentTypes.h"
#include "support/LoaderInputs.h"
#include "support/TestEngine.h"

namespace fs = std::filesystem;

namespace {

TEST(LoaderInputsTest, EveryInputAFuzzerFoundIsReadOrRefusedWithoutAFault) {
  TestEngine engine(0.1, true);
  RegisterComponentTypes(engine->registry());
  const fs::path root = fs::path(TOUCHLINE_TEST_DATA) / "fuzz";
  ASSERT_TRUE(fs::is_directory(root));
  int inputs = 0;
  for (const auto& folder : fs::directory_iterator(root)) {
    // The folder's name picks the loader. A name that Find doesn't know stops the test, so inputs
    // can't lie there unread.
    const LoaderInputs::Loader* loader = LoaderInputs::Find(folder.path().filename().string());
    ASSERT_NE(loader, nullptr) << folder.path() << " names no loader";
    for (const auto& file : fs::directory_iterator(folder.path())) {
      // Binary mode keeps the bytes as stored, with no line-end translation; an empty file is fed
      // as zero bytes.
      std::ifstream in(file.path(), std::ios::binary);
      std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
      SCOPED_TRACE(file.path().string());
      testing::internal::CaptureStderr();
      loader->feed(bytes.data(), bytes.size());
      // The loader's messages are dropped, since only getting through the call counts. The capture
      // must end before the next file, as gtest allows one stderr capture at a time.
      testing::internal::GetCapturedStderr();
      ++inputs;
    }
  }
  // With no files at all the loops would pass without having fed anything.
  EXPECT_GT(inputs, 0);
}

}  // namespace
