#include "ClickSounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Wav.h"

namespace {

const std::string kSounds = std::string(TOUCHLINE_TEST_DATA) + "/../../content/sounds/";

// The shipped clicks are what the generator makes now: a change to it must be regenerated.
TEST(ClickSoundsTest, TheShippedFilesAreTheGeneratorsOwn) {
  for (const uisoundgen::ClickSound& sound : uisoundgen::ClickSounds()) {
    std::ifstream in(kSounds + sound.file, std::ios::binary);
    ASSERT_TRUE(in) << sound.file;
    std::vector<std::uint8_t> shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(shipped == uisoundgen::EncodeWav(sound.samples, uisoundgen::kRate)) << sound.file;
  }
}

// A click that starts or stops off zero adds a click of its own.
TEST(ClickSoundsTest, EachStartsAndEndsInSilenceAndNeverClips) {
  for (const uisoundgen::ClickSound& sound : uisoundgen::ClickSounds()) {
    SCOPED_TRACE(sound.file);
    ASSERT_FALSE(sound.samples.empty());
    EXPECT_NEAR(sound.samples.front(), 0, 1e-3f);
    EXPECT_NEAR(sound.samples.back(), 0, 1e-3f);
    for (float v : sound.samples) ASSERT_LT(std::abs(v), 1.0f);
  }
}

}  // namespace
