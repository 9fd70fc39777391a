/*
 * Pins down how colours are parsed from hex text, converted, compared by distance and picked at
 * random, and how a graphic gets a material of its own. Most checks compare exact components, so
 * the parser has to give the same floats as dividing a byte by 255. Failure has two distinct
 * results here: unreadable text gives opaque black, while an empty colour list gives the clear
 * colour.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "foundation/color/ColorExt.h"
#include "foundation/color/ColorX.h"
#include "foundation/color/GraphicExt.h"
#include "platform/MeshRenderer.h"
#include "platform/Random.h"

using platform::Color;

TEST(ColorXTest, HexTextWithOrWithoutHashGivesTheSameOpaqueColour) {
  Color plain = ColorX::ToColor("F2F2F2"), hashed = ColorX::ToColor("#F2F2F2");
  EXPECT_EQ(plain, hashed);
  EXPECT_NEAR(plain.r, 0.949f, 0.001f);
  EXPECT_EQ(plain.a, 1.0f);
  // Eight digits are read as red, green, blue, alpha: 88 is 136, 06 is 6 and 40 is 64, each over
  // 255.
  EXPECT_EQ(ColorX::ToColor("ff880640"), Color(1, 136 / 255.0f, 6 / 255.0f, 64 / 255.0f));
  EXPECT_EQ(ColorX::ToColor("1A1A1A", 0.25f), Color(26 / 255.0f, 26 / 255.0f, 26 / 255.0f, 0.25f));
  EXPECT_EQ(ColorX("E6E6E6").color(), ColorX::ToColor("E6E6E6"));
}

TEST(ColorXTest, EveryChannelByteSurvivesHexRoundTrip) {
  for (int v = 0; v < 256; ++v) {
    char hex[16];
    // Upper and lower case are mixed on purpose: v = 10 gives 0Af50A0a, with 245 as the green
    // byte.
    std::snprintf(hex, sizeof hex, "%02X%02x%02X%02x", v, 255 - v, v, v);
    Color c = ColorX::ToColor(hex);
    char back[16];
    // Rounding matters, since a product just under a whole number would lose one if it were cut
    // off.
    auto byte = [](float f) { return static_cast<int>(std::lround(f * 255)); };
    std::snprintf(back, sizeof back, "%02X%02x%02X%02x", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    EXPECT_STREQ(back, hex);
  }
}

TEST(ColorXTest, UnreadableTextGivesOpaqueBlack) {
  // The lengths 0, 4, 7 and 10 fail, as do letters beyond F and a hash that is not in front.
  for (const char* text : {"", "#", "F2F2", "F2F2F2F", "GGGGGG", "F2#F2F2", "#F2F2F2F2F2"})
    EXPECT_EQ(ColorX::ToColor(text), Color::Black()) << text;
}

TEST(ColorXTest, PlainColourConversionsKeepAllFourComponents) {
  Color c(0.1f, 0.2f, 0.3f, 0.4f);
  EXPECT_EQ(ColorExt::ToX(c), ColorX(0.1f, 0.2f, 0.3f, 0.4f));
  ColorX x;
  x.SetColor(c);
  EXPECT_EQ(x.color(), c);
  EXPECT_EQ(ColorX::clear, ColorX(0, 0, 0, 0));
  EXPECT_EQ(ColorX::black, ColorX(0, 0, 0, 1));
  EXPECT_EQ(ColorX::white, ColorX(1, 1, 1, 1));
}

TEST(ColorXTest, DistanceIsCie76InLab) {
  EXPECT_NEAR(ColorX::Distance(Color::Black(), Color::White()), 100.0f, 0.001f);
  EXPECT_NEAR(ColorX::Distance({1, 0, 0}, {0, 1, 0}), 170.584f, 0.01f);
  EXPECT_NEAR(ColorX::Distance({1, 0, 0}, {0, 0, 1}), 176.333f, 0.01f);
  // Mid grey has a lightness of about 53.389, which leaves 46.611 up to white at 100.
  EXPECT_NEAR(ColorX::Distance({0.5f, 0.5f, 0.5f}, Color::White()), 46.611f, 0.01f);
  Color kit = ColorX::ToColor("FF8806");
  EXPECT_EQ(ColorX::Distance(kit, kit), 0.0f);
  // Alpha plays no part in the distance.
  EXPECT_EQ(ColorX::Distance(kit, kit.WithAlpha(0.2f)), 0.0f);
}

TEST(ColorXTest, FarColourKeepsTheEarlierOfEquallyFarEntries) {
  Color grey(0.5f, 0.5f, 0.5f, 1);
  // The half-transparent black is as far from white as the opaque one, because alpha is ignored,
  // so the order in the list decides.
  std::vector<Color> colors{grey, Color::Black(), Color(0, 0, 0, 0.5f)};
  EXPECT_EQ(ColorX::GetFarColor(Color::White(), colors), Color::Black());
  EXPECT_EQ(ColorX::GetFarColor(Color::White(), {}), Color::Clear());
}

TEST(ColorXTest, RandomColoursAreOpaqueOrPickedFromTheArray) {
  // A fixed seed makes the draws repeatable, so the check that both palette entries turn up cannot
  // fail now and then.
  platform::Random::SeedForTests(11);
  for (int i = 0; i < 200; ++i) {
    Color c = ColorX::RandomColor();
    EXPECT_EQ(c.a, 1.0f);
    for (float v : {c.r, c.g, c.b}) EXPECT_TRUE(v >= 0 && v <= 1);
  }
  std::vector<Color> palette{Color(1, 0, 0), Color(0, 1, 0)};
  bool seen[2] = {false, false};
  // The comparison serves as the index: false marks the first entry as seen, true the second.
  for (int i = 0; i < 50; ++i) seen[ColorX::RandomColor(palette) == palette[1]] = true;
  EXPECT_TRUE(seen[0] && seen[1]);
  EXPECT_EQ(ColorX::RandomColor({}), Color::Clear());
}

TEST(ColorXTest, UniqueMaterialIsACopyOnlyThisGraphicChanges) {
  auto shared = std::make_shared<platform::Material>();
  shared->SetColor(Color::White());
  platform::MeshRenderer a, b;
  a.material = b.material = shared;
  GraphicExt::MakeUniqueMat(a);
  // Had the pointer stayed the same, the red set below would also show on b.
  ASSERT_NE(a.material, shared);
  a.material->SetColor(Color(1, 0, 0));
  EXPECT_EQ(b.material->color(), Color::White());
  EXPECT_EQ(a.material->color(), Color(1, 0, 0));
}
