#include "Art.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Texture.h"

namespace {

const std::string kImages = std::string(TOUCHLINE_TEST_DATA) + "/../../content/textures/ui/";

// Painted once: every test looks at the same images.
const std::vector<uiartgen::ArtImage>& Art() {
  static const std::vector<uiartgen::ArtImage> art = uiartgen::InterfaceArt();
  return art;
}

// The shipped images are what the generator makes now: a change to it must be regenerated.
TEST(InterfaceArtTest, TheShippedImagesAreTheGeneratorsOwn) {
  for (const uiartgen::ArtImage& image : Art()) {
    SCOPED_TRACE(image.file);
    std::ifstream in(kImages + image.file, std::ios::binary);
    ASSERT_TRUE(in);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto shipped = platform::Texture::Decode(bytes, image.file);
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(shipped->width(), image.width);
    EXPECT_EQ(shipped->height(), image.height);
    EXPECT_TRUE(shipped->pixels() == image.rgba);
  }
}

// Every icon draws something and leaves its border clear, so that tinting and scaling never
// show a cut edge.
TEST(InterfaceArtTest, IconsAreDrawnInsideAClearBorder) {
  for (const uiartgen::ArtImage& image : Art()) {
    if (image.width != 64) continue;
    SCOPED_TRACE(image.file);
    int covered = 0, edge = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) {
        int a = image.rgba[(static_cast<size_t>(y) * image.width + x) * 4 + 3];
        if (a > 0) ++covered;
        if (a > 0 && (x == 0 || y == 0 || x == image.width - 1 || y == image.height - 1)) ++edge;
      }
    EXPECT_GT(covered, 64);
    EXPECT_EQ(edge, 0);
  }
}

TEST(InterfaceArtTest, ThePaletteRunsThroughTheHuesFromBlackToWhite) {
  struct Case {
    float across, up;
    float rgb[3];
  };
  const Case cases[] = {{0, 0.5f, {1, 0, 0}},       {1 / 3.0f, 0.5f, {0, 1, 0}}, {2 / 3.0f, 0.5f, {0, 0, 1}},
                        {1 / 6.0f, 0.5f, {1, 1, 0}}, {0.3f, 1, {1, 1, 1}},      {0.8f, 0, {0, 0, 0}},
                        {0, 0.25f, {0.5f, 0, 0}},    {0, 0.75f, {1, 0.5f, 0.5f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.across) + ", " + std::to_string(c.up));
    float rgb[3];
    uiartgen::PaletteColor(c.across, c.up, rgb);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(rgb[i], c.rgb[i], 1e-4f);
  }
  // Opaque inside, see-through in its rounded corners (where the picker takes nothing).
  for (const uiartgen::ArtImage& image : Art()) {
    if (image.file != "palette.png") continue;
    auto alpha = [&](int x, int y) { return image.rgba[(static_cast<size_t>(y) * image.width + x) * 4 + 3]; };
    EXPECT_EQ(alpha(0, 0), 0);
    EXPECT_EQ(alpha(image.width - 1, image.height - 1), 0);
    EXPECT_EQ(alpha(image.width / 2, image.height / 2), 255);
    EXPECT_EQ(alpha(image.width / 2, 0), 255);
  }
}

}  // namespace
