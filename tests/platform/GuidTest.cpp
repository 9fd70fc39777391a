/*
 * Checks the text form of Guid both ways, written by ToString and read by Parse, and that new
 * values do not repeat.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/Guid.h"
#include "platform/Random.h"

using namespace platform;

namespace {

bool LowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

TEST(GuidTest, TextIsThirtySixCharactersOfLowerCaseHexInGroups) {
  for (int i = 0; i < 200; ++i) {
    std::string s = Guid::NewGuid().ToString();
    ASSERT_EQ(s.size(), 36u) << s;
    for (size_t k = 0; k < s.size(); ++k) {
      if (k == 8 || k == 13 || k == 18 || k == 23) ASSERT_EQ(s[k], '-') << s;
      else ASSERT_TRUE(LowerHex(s[k])) << s;
    }
    EXPECT_EQ(s[14], '4') << "version 4: " << s;
    // The variant's two top bits are 1 and 0, which leaves 8, 9, a and b for this digit.
    EXPECT_NE(std::string("89ab").find(s[19]), std::string::npos) << "variant: " << s;
  }
}

TEST(GuidTest, NewGuidsAreUniqueEvenWhenTheGameGeneratorIsReseeded) {
  std::set<std::string> seen;
  for (int i = 0; i < 10000; ++i) {
    // Puts the game generator in the same state before each draw; if NewGuid took its numbers from
    // there, the set would hold a single entry.
    Random::SeedForTests(1);
    seen.insert(Guid::NewGuid().ToString());
  }
  EXPECT_EQ(seen.size(), 10000u);
}

TEST(GuidTest, ParseAcceptsTheTextFormOnly) {
  Guid g = Guid::NewGuid();
  EXPECT_EQ(Guid::Parse(g.ToString()), g);
  auto upper = Guid::Parse("0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D");
  ASSERT_TRUE(upper);
  EXPECT_EQ(upper->ToString(), "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d");
  // In turn: nothing, no dashes, a digit short, a digit over, an underscore for the last dash, and
  // a letter beyond f.
  const char* bad[] = {"", "0a1b2c3d4e5f4a6b8c7d9e0f1a2b3c4d", "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4",
                       "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4dd", "0a1b2c3d-4e5f-4a6b-8c7d_9e0f1a2b3c4d",
                       "0a1b2c3g-4e5f-4a6b-8c7d-9e0f1a2b3c4d"};
  for (const char* text : bad) EXPECT_FALSE(Guid::Parse(text)) << text;
  EXPECT_TRUE(Guid().isEmpty());
  EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
}

}  // namespace
