/*
 * Checks the vertices that Image and Text write in Populate, not rendered pixels. Image tests set
 * fields on the fixture's image and call Build, which starts from an empty UIGeometry each time,
 * so one test can change a field and build again. Areas and bounds then show which part of the
 * element is covered.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/Content.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

// Reads the vertices as separate triangles, three to each. The absolute value makes winding
// irrelevant, and overlapping triangles count twice.
float Area(const UIGeometry& g) {
  float a = 0;
  // Adding to i instead of subtracting from size() keeps the unsigned comparison right for empty
  // geometry.
  for (size_t i = 0; i + 2 < g.vertices.size(); i += 3) {
    Vector3 p = g.vertices[i].position, q = g.vertices[i + 1].position, r = g.vertices[i + 2].position;
    a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
  }
  return a;
}

// A 200 × 100 element centred on its pivot: its rectangle spans (-100, -50) to (100, 50).
class ImageGeometryTest : public ::testing::Test {
 protected:
  ImageGeometryTest() {
    SceneObject& o = engine->CreateObject("image");
    o.AddComponent<RectTransform>().SetSizeDelta({200, 100});
    image = &o.AddComponent<Image>();
  }
  UIGeometry Build() {
    UIGeometry g;
    image->Populate(g, 1);
    return g;
  }
  TestEngine engine;
  Image* image = nullptr;
};

TEST_F(ImageGeometryTest, RadialFillCoversItsShareFromTheOrigin) {
  image->type = Image::Type::Filled;
  image->fillMethod = Image::FillMethod::Radial360;
  struct Case {
    int origin;
    bool clockwise;
    float amount;
    Rect quadrant;  // where every vertex must lie
  } cases[] = {
      {2, true, 0.25f, {0, 0, 100, 50}},       // from the top, clockwise: the upper right
      {2, false, 0.25f, {-100, 0, 100, 50}},   // from the top, anticlockwise: the upper left
      {0, true, 0.25f, {-100, -50, 100, 50}},  // from the bottom, clockwise: the lower left
      {1, true, 0.5f, {-100, -50, 200, 50}},   // from the right, clockwise: the lower half
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.origin);
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->fillAmount = c.amount;
    UIGeometry g = Build();
    // Area and bounds work together: a quarter of 200 × 100 is 5000, exactly the size of a 100 ×
    // 50 quadrant, so geometry that stays inside without overlap must fill it.
    EXPECT_NEAR(Area(g), 200 * 100 * c.amount, 1);
    for (auto& v : g.vertices) {
      EXPECT_GE(v.position.x, c.quadrant.x - 1e-3f);
      EXPECT_LE(v.position.x, c.quadrant.xMax() + 1e-3f);
      EXPECT_GE(v.position.y, c.quadrant.y - 1e-3f);
      EXPECT_LE(v.position.y, c.quadrant.yMax() + 1e-3f);
    }
  }
  // Nothing to fill gives no vertices at all, rather than triangles of no area.
  image->fillAmount = 0;
  EXPECT_TRUE(Build().empty());
}

TEST_F(ImageGeometryTest, LinearFillCropsGeometryAndTexture) {
  image->type = Image::Type::Filled;
  image->fillMethod = Image::FillMethod::Vertical;
  image->fillOrigin = 1;  // from the top
  image->fillAmount = 0.3f;
  UIGeometry g = Build();
  // 30% of the height of 100 is 30, so the strip runs from y = 20 to 50 and shows the texture from
  // v = 0.7 up.
  EXPECT_NEAR(Area(g), 200 * 30, 1e-2f);
  for (auto& v : g.vertices) {
    EXPECT_GE(v.position.y, 20 - 1e-3f);
    EXPECT_GE(v.uv.y, 0.7f - 1e-4f);
  }
}

TEST_F(ImageGeometryTest, SlicedKeepsTheBorderUnstretched) {
  auto t = std::make_shared<Texture>(40, 40);
  image->sprite = Sprite::Create(t, {0, 0, 40, 40}, {0.5f, 0.5f}, 100, {10, 10, 10, 10});
  image->type = Image::Type::Sliced;
  UIGeometry g = Build();
  // Three by three cells of two triangles each, 54 vertices.
  ASSERT_EQ(g.vertices.size(), 9u * 6u);
  // The lower-left cell: 10 × 10 units showing the sprite's lower-left 10 × 10 pixels.
  float maxX = -1e9f, maxY = -1e9f, maxU = 0;
  // Relies on the lower-left cell being written first. Its far corner is (-100 + 10, -50 + 10),
  // and 10 of 40 pixels give u = 0.25.
  for (int i = 0; i < 6; ++i) {
    maxX = std::max(maxX, g.vertices[i].position.x);
    maxY = std::max(maxY, g.vertices[i].position.y);
    maxU = std::max(maxU, g.vertices[i].uv.x);
  }
  EXPECT_NEAR(maxX, -90, 1e-3f);
  EXPECT_NEAR(maxY, -40, 1e-3f);
  EXPECT_NEAR(maxU, 0.25f, 1e-4f);
  // Without the middle cell, 8 of the 9 remain.
  image->fillCenter = false;
  EXPECT_EQ(Build().vertices.size(), 8u * 6u);
}

TEST_F(ImageGeometryTest, PreserveAspectFitsTheSprite) {
  image->sprite = Sprite::Create(std::make_shared<Texture>(50, 50), {0, 0, 50, 50});
  image->preserveAspect = true;
  UIGeometry g = Build();
  // A square sprite in 200 × 100 is bound by the height, which leaves 100 × 100.
  EXPECT_NEAR(Area(g), 100 * 100, 1e-2f);
}

TEST_F(ImageGeometryTest, RoundedCornersAndGradientsTravelWithTheVertices) {
  image->cornerRadius = 80;  // more than half the height: held to 50
  image->color = {1, 0, 0, 1};
  image->gradient = Image::Gradient::Vertical;
  image->gradientColor = {0, 0, 1, 1};
  UIGeometry g = Build();
  for (auto& v : g.vertices) {
    EXPECT_FLOAT_EQ(v.shape.z, 50);
    // Holds only while vertices sit on the top and bottom edges; one in between would carry a
    // mixed colour.
    EXPECT_FLOAT_EQ(v.color.r, v.position.y > 0 ? 1 : 0);  // red along the top, blue along the bottom
  }
}

TEST(TextLayoutTest, BestFitShrinksUntilTheTextFits) {
  TestEngine engine;
  // Two steps up from the test data and into content: /a/tests/data gives /a/content.
  Content::SetRoot((std::filesystem::path(TOUCHLINE_TEST_DATA).parent_path().parent_path() / "content").string());
  SceneObject& o = engine->CreateObject("text");
  o.AddComponent<RectTransform>().SetSizeDelta({120, 40});
  Text& t = o.AddComponent<Text>();
  t.text = "From the third tier to the top";
  t.bestFit = true;
  t.minSize = 6;
  t.maxSize = 60;
  UIGeometry g;
  t.Populate(g, 1);
  EXPECT_LT(t.appliedFontSize(), 30);
  EXPECT_GE(t.appliedFontSize(), 6);
  ASSERT_FALSE(g.empty());
  // The element reaches 60 to the right and 20 up and down; one unit of slack allows for glyph
  // edges.
  for (auto& v : g.vertices) {
    EXPECT_GE(v.position.y, -20 - 1);
    EXPECT_LE(v.position.y, 20 + 1);
    EXPECT_LE(v.position.x, 60 + 1);
  }
  // With fitting and wrapping off, the size stays 20 and only the "\n" added below breaks a line.
  t.bestFit = false;
  t.wrap = false;
  t.fontSize = 20;
  Vector2 one = t.PreferredSize();
  // Two equal lines: the width must stay the same and the height nearly double, with 1.8 leaving
  // room for how line spacing is counted.
  t.text += "\n" + t.text;
  Vector2 two = t.PreferredSize();
  EXPECT_FLOAT_EQ(two.x, one.x);
  EXPECT_GT(two.y, one.y * 1.8f);
}

}  // namespace
