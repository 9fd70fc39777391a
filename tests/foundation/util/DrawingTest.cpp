/*
 * Checks the line, curve and circle drawing by looking at the triangles it emits, and once at the
 * pixels of a rendered frame. The fixture's Pass registers a drawer, runs one immediate-mode pass
 * and returns one Draw for each batch handed to the callback, so the number of draws tells the
 * number of straight pieces. Positions are expected in screen units, after the object's offset of
 * (100, 50) has been applied.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/util/Drawing.h"
#include "platform/Engine.h"
#include "platform/ImmediateDraw.h"
#include "platform/RenderService.h"
#include "platform/Screen.h"
#include "platform/SceneObject.h"

using platform::Color;
using platform::ImmediateDraw;
using platform::Vector2;

namespace {
// One batch of the pass: its vertices and the texture they were drawn with.
struct Draw {
  std::vector<platform::UIVertex> triangles;
  std::shared_ptr<platform::Texture> texture;

  Vector2 Min() const {
    // Starts beyond any coordinate used here, so the first vertex replaces it; a batch without
    // vertices would return this start value.
    Vector2 m(1e9f);
    for (auto& v : triangles) m = glm::min(m, Vector2(v.position));
    return m;
  }
  Vector2 Max() const {
    Vector2 m(-1e9f);
    for (auto& v : triangles) m = glm::max(m, Vector2(v.position));
    return m;
  }
  // The middle of the bounding box, which for a straight band is the midpoint of the line.
  Vector2 Centre() const { return (Min() + Max()) * 0.5f; }
};

// Runs one immediate-mode pass over a 1280 × 720 screen with the drawing matrix set from an
// object at (100, 50) and collects what it draws.
class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::Screen::Set(1280, 720, 96); }
  std::vector<Draw> Pass(const std::function<void()>& draw) {
    std::vector<Draw> draws;
    platform::SceneObject chart("chart");
    chart.transform().SetPosition({100, 50, 0});
    ImmediateDraw::AddDrawer(this, [&] {
      // The matrix has to be set inside the pass and before drawing, as the expected coordinates
      // include the object's position.
      Drawing::SetMatrix(chart.transform());
      draw();
    });
    ImmediateDraw::RunPass(720, [&](const std::vector<platform::UIVertex>& triangles,
                                    const std::shared_ptr<platform::Texture>& texture) {
      draws.push_back({triangles, texture});
    });
    // The drawer refers to locals of this call, so it must be gone before they are; a later pass
    // would otherwise call into dead references.
    ImmediateDraw::RemoveDrawer(this);
    return draws;
  }
};
}  // namespace

TEST_F(DrawingTest, LineIsABandCentredOnItInTheObjectsSpace) {
  Color red(1, 0, 0, 1);
  auto draws = Pass([&] { Drawing::DrawLine({0, 0}, {10, 0}, red, 2, false, 1); });
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].texture, Drawing::lineTex);
  // Two triangles make up the band.
  EXPECT_EQ(draws[0].triangles.size(), 6u);
  EXPECT_EQ(draws[0].triangles[0].color, red);
  EXPECT_NEAR(draws[0].Min().x, 100, 1e-3f);
  EXPECT_NEAR(draws[0].Max().x, 110, 1e-3f);
  // Width 2 is split evenly about the line at y = 50, giving 49 to 51.
  EXPECT_NEAR(draws[0].Min().y, 49, 1e-3f);
  EXPECT_NEAR(draws[0].Max().y, 51, 1e-3f);
  // Upward in the object's space is upward on the screen.
  draws = Pass([&] { Drawing::DrawLine({0, 0}, {10, 10}, red, 2, false, 1); });
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_NEAR(draws[0].Centre().x, 105, 1e-3f);
  EXPECT_NEAR(draws[0].Centre().y, 55, 1e-3f);
}

TEST_F(DrawingTest, SoftLinesAreBlurryTimesWiderWithTheSoftTexture) {
  auto draws = Pass([] { Drawing::DrawLine({0, 0}, {10, 0}, Color::White(), 2, true, 3); });
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].texture, Drawing::aaLineTex);
  // The width of 2 times the blur of 3 gives a band 6 high.
  EXPECT_NEAR(draws[0].Max().y - draws[0].Min().y, 6, 1e-3f);
  ASSERT_EQ(Drawing::aaLineTex->width(), 1);
  ASSERT_EQ(Drawing::aaLineTex->height(), 3);
  // Alpha runs 0, 1, 0 across the three rows, so the band fades out towards both edges while its
  // colour stays white.
  EXPECT_EQ(Drawing::aaLineTex->GetPixel(0, 0), Color(1, 1, 1, 0));
  EXPECT_EQ(Drawing::aaLineTex->GetPixel(0, 1), Color(1, 1, 1, 1));
  EXPECT_EQ(Drawing::aaLineTex->GetPixel(0, 2), Color(1, 1, 1, 0));
  EXPECT_EQ(Drawing::lineTex->GetPixel(0, 0), Color::White());
}

TEST_F(DrawingTest, NothingForTooShortLinesOrOutsideAPass) {
  auto draws = Pass([] {
    // This line is 0.0005 long, below the length that is drawn.
    Drawing::DrawLine({1, 1}, {1.0005f, 1}, Color::White(), 2, false, 1);
    // A curve of zero segments has no pieces, so it must draw nothing.
    Drawing::DrawBezierLine({0, 0}, {1, 0}, {2, 0}, {3, 0}, Color::White(), 1, false, 0, 1);
  });
  EXPECT_TRUE(draws.empty());
  EXPECT_FALSE(ImmediateDraw::inPass());
  Drawing::DrawLine({0, 0}, {10, 0}, Color::White(), 2, false, 1);
  // The call outside a pass must also leave the drawing matrix at the identity.
  EXPECT_EQ(ImmediateDraw::matrix(), platform::Matrix4(1));
}

TEST_F(DrawingTest, CurvesAndCirclesAreDrawnInStraightPieces) {
  // The arguments are start, start's control point, end, end's control point. At 0.5 the weights
  // are 1/8 for the ends and 3/8 for the controls: x = 6 × 3/8 + 6/8 = 3 and y = 3 × 3/8 + 3 × 3/8
  // = 2.25.
  EXPECT_EQ(Drawing::CubeBezier({0, 0}, {0, 3}, {6, 0}, {6, 3}, 0), Vector2(0, 0));
  EXPECT_EQ(Drawing::CubeBezier({0, 0}, {0, 3}, {6, 0}, {6, 3}, 1), Vector2(6, 0));
  EXPECT_EQ(Drawing::CubeBezier({0, 0}, {0, 3}, {6, 0}, {6, 3}, 0.5f), Vector2(3, 2.25f));
  EXPECT_EQ(Pass([] { Drawing::DrawBezierLine({0, 0}, {0, 3}, {6, 0}, {6, 3}, Color::White(), 1, false, 4, 1); }).size(),
            4u);

  auto draws = Pass([] { Drawing::DrawCircle({0, 0}, 20, Color::White(), 1, false, 3, 1); });
  // Three segments for each quarter make twelve pieces.
  ASSERT_EQ(draws.size(), 12u);
  for (const Draw& d : draws) {
    float r = glm::length(d.Centre() - Vector2(100, 50));
    // The midpoint of a chord lies inside the circle: with twelve pieces of 30 degrees it is at 20
    // × cos 15° = 19.32 from the centre, so the radius is checked between that and 20, with 0.05
    // of slack.
    EXPECT_TRUE(r > 20 * std::cos(3.14159f / 12) - 0.05f && r < 20.05f) << r;
  }
  // The short form takes the centre with its y turned the other way.
  draws = Pass([] { Drawing::DrawCircle({0, 5}, 20, Color::White(), 1, 3); });
  ASSERT_EQ(draws.size(), 12u);
  EXPECT_EQ(draws[0].texture, Drawing::aaLineTex);
  Vector2 lo(1e9f), hi(-1e9f);
  for (const Draw& d : draws) {
    lo = glm::min(lo, d.Centre());
    hi = glm::max(hi, d.Centre());
  }
  // The centre's y of 5 is subtracted from the object's 50, which gives 45.
  EXPECT_NEAR((lo.y + hi.y) / 2, 45, 0.1f);
}

TEST(DrawingRenderTest, LinesReachTheScreenOverTheFrame) {
  platform::EngineOptions o;
  o.headless = true;
  o.audio = false;
  o.splash = false;
  o.width = 320;
  o.height = 180;
  auto engine = std::make_unique<platform::Engine>(o);
  auto& render = engine->AddService(std::make_unique<platform::RenderService>(*engine));
  platform::SceneObject& origin = engine->CreateObject("chart");
  int owner = 0;
  ImmediateDraw::AddDrawer(&owner, [&] {
    Drawing::SetMatrix(origin.transform());
    // Width 10 covers y from 85 to 95, so the pixel at 90 is inside and the one at 130 well
    // outside. The line is at half the height of 180, so the direction in which rows are counted
    // does not matter.
    Drawing::DrawLine({20, 90}, {300, 90}, Color(1, 0, 0, 1), 10, false, 1);
  });
  engine->Frame();
  ImmediateDraw::RemoveDrawer(&owner);
  auto frame = render.CaptureFrame();
  ASSERT_NE(frame, nullptr);
  Color on = frame->GetPixel(160, 90), off = frame->GetPixel(160, 130);
  EXPECT_GT(on.r, 0.9f);
  EXPECT_LT(on.g, 0.1f);
  EXPECT_LT(off.r, 0.1f);
}
