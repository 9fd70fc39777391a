/*
 * Checks how anchors, pivot, position and size place a child rectangle in its parent, and how a
 * canvas is scaled to the screen. rect() is measured from the element's own pivot, and the local
 * position puts that pivot in the parent's space, so the sum of the two gives the corners there.
 * Most expected numbers follow from the 200 × 100 parent or from a 1280 × 720 reference
 * resolution.
 */
#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

void ExpectVec(Vector2 got, Vector2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
}

void ExpectRect(Rect got, Rect want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
  EXPECT_NEAR(got.width, want.width, 1e-3f);
  EXPECT_NEAR(got.height, want.height, 1e-3f);
}

// A 200 × 100 parent with its pivot in the middle: its rectangle spans (-100, -50) to (100, 50).
class RectTransformTest : public ::testing::Test {
 protected:
  RectTransformTest() {
    SceneObject& p = engine->CreateObject("parent");
    parent = &p.AddComponent<RectTransform>();
    parent->SetSizeDelta({200, 100});
    SceneObject& c = engine->CreateObject("child", &p.transform());
    child = &c.AddComponent<RectTransform>();
  }
  // size is added to the distance between the anchors. It is the full size when they coincide, but
  // with anchors at 0 and 1 a width of -20 leaves 200 - 20 = 180.
  void Set(Vector2 aMin, Vector2 aMax, Vector2 pivot, Vector2 pos, Vector2 size) {
    child->SetAnchorMin(aMin);
    child->SetAnchorMax(aMax);
    child->SetPivot(pivot);
    child->SetAnchoredPosition(pos);
    child->SetSizeDelta(size);
  }
  // The child's corners in the parent's space.
  Rect InParent() const {
    // For the stretched case with insets, rect x -90 plus local x 5 puts the left edge at -85.
    Rect r = child->rect();
    Vector3 p = child->transform().localPosition();
    return {p.x + r.x, p.y + r.y, r.width, r.height};
  }
  TestEngine engine;
  RectTransform* parent = nullptr;
  RectTransform* child = nullptr;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveRectAndPosition) {
  // In the bottom bar the anchors span 200 along y = -50, so the width is 200 - 40 = 160. The
  // pivot at the middle of the lower edge starts the rect at (-80, 0), and the position lifts it
  // to -50 + 8 = -42.
  struct Case {
    const char* what;
    Vector2 aMin, aMax, pivot, pos, size;
    Rect rect;
    Vector2 local;
  } cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {40, 30}, {-20, -15, 40, 30}, {10, 20}},
      {"stretched", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {-100, -50, 200, 100}, {0, 0}},
      {"stretched with insets", {0, 0}, {1, 1}, {.5f, .5f}, {5, 0}, {-20, -10}, {-90, -45, 180, 90}, {5, 0}},
      {"upper left corner", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 20}, {0, -20, 50, 20}, {-90, 40}},
      {"right edge, full height", {1, 0}, {1, 1}, {1, .5f}, {0, 0}, {30, 0}, {-30, -50, 30, 100}, {100, 0}},
      {"bottom bar", {0, 0}, {1, 0}, {.5f, 0}, {0, 8}, {-40, 24}, {-80, 0, 160, 24}, {0, -42}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    Set(c.aMin, c.aMax, c.pivot, c.pos, c.size);
    ExpectRect(child->rect(), c.rect);
    ExpectVec(Vector2(child->transform().localPosition()), c.local);
    // The offsets are the corners' distances from their anchors.
    Rect in = InParent();
    // The parent's lower left corner plus its size times the anchor is the anchor point. For the
    // bottom bar that is (-100, -50), and the corner at (-80, -42) gives an offset of (20, 8).
    ExpectVec(Vector2(in.x, in.y), Vector2(-100, -50) + Vector2(200, 100) * c.aMin + child->offsetMin());
    ExpectVec(Vector2(in.xMax(), in.yMax()), Vector2(-100, -50) + Vector2(200, 100) * c.aMax + child->offsetMax());
  }
}

TEST_F(RectTransformTest, OffsetSettersMoveOneCornerOnly) {
  // Moving one corner changes both the size and the pivot's place. An uneven pivot shows whether
  // the shares are right on each axis, where a centred one could hide a mix-up.
  Set({0, 0}, {1, 1}, {.3f, .8f}, {0, 0}, {0, 0});
  child->SetOffsetMin({20, 10});
  ExpectVec(child->offsetMin(), {20, 10});
  ExpectVec(child->offsetMax(), {0, 0});
  // The lower left corner moves to (-100 + 20, -50 + 10), and the size shrinks by the same
  // amounts.
  ExpectRect(InParent(), {-80, -40, 180, 90});
  child->SetOffsetMax({-30, -5});
  ExpectVec(child->offsetMin(), {20, 10});
  ExpectVec(child->offsetMax(), {-30, -5});
  ExpectRect(InParent(), {-80, -40, 150, 85});
  // The anchors still span 200, so reaching a width of 50 takes a size delta of -150 in x.
  child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
  EXPECT_NEAR(child->rect().width, 50, 1e-3f);
}

TEST_F(RectTransformTest, ParentResizeMovesAnchoredChildren) {
  Set({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {40, 20});
  parent->SetSizeDelta({400, 300});
  // Places the child by the parent's new size: the upper right corner is now at (200, 150), and
  // the offset of -10 gives (190, 140).
  child->ApplyLayout();
  ExpectVec(Vector2(child->transform().localPosition()), {190, 140});
}

TEST_F(RectTransformTest, WorldCornersFollowRotationAndScale) {
  Set({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {40, 20});
  child->transform().Rotate({0, 0, 1}, 90);
  child->transform().SetLocalScale({2, 2, 1});
  Vector3 c[4];
  child->GetWorldCorners(c);
  // Lower left (-20, -10) turned a quarter anticlockwise and doubled.
  ExpectVec(Vector2(c[0]), {20, -40});
  ExpectVec(Vector2(c[2]), {-20, 40});
  // The turned and doubled child spans -20 to 20 in x and -40 to 40 in y. Without the turn these
  // two results would be swapped.
  EXPECT_TRUE(child->ContainsScreenPoint({0, 35}));
  EXPECT_FALSE(child->ContainsScreenPoint({35, 0}));
}

TEST(CanvasScaleTest, ReferenceResolutionMapsToTheScreen) {
  // match blends the width and height ratios: 0 takes the width's, 1 the height's. For 1280 × 1440
  // these are 1 and 2, and halfway gives their geometric mean, the square root of 2, not 1.5.
  struct Case {
    Vector2 screen;
    float match, scale;
  } cases[] = {
      {{1280, 720}, .5f, 1},  {{2560, 1440}, .5f, 2},      {{1920, 1080}, .5f, 1.5f},
      {{1280, 1440}, .5f, std::sqrt(2.0f)}, {{1280, 1440}, 0, 1}, {{1280, 1440}, 1, 2},
  };
  for (auto& c : cases) EXPECT_NEAR(Canvas::ScaleFor(c.screen, {1280, 720}, c.match), c.scale, 1e-4f);
}

TEST(CanvasScaleTest, TopLevelCanvasCoversTheScreen) {
  TestEngine engine;
  SceneObject& o = engine->CreateObject("Canvas");
  Canvas& canvas = o.AddComponent<Canvas>();
  SceneObject& corner = engine->CreateObject("corner", &o.transform());
  RectTransform& rt = corner.AddComponent<RectTransform>();
  rt.SetAnchorMin({1, 1});
  rt.SetAnchorMax({1, 1});
  rt.SetPivot({1, 1});
  rt.SetSizeDelta({100, 50});
  // The scale is 1920 / 1280 = 1.5. The canvas keeps a rect of 1280 × 720 in its own units, while
  // the 100 × 50 corner box covers 150 × 75 on the screen.
  canvas.FitScreen(1920, 1080);
  // Laid out after the fit, so that the anchors are resolved against the canvas's fitted size.
  rt.ApplyLayout();
  ExpectRect(canvas.rectTransform().rect(), {-640, -360, 1280, 720});
  Vector3 c[4];
  rt.GetWorldCorners(c);
  ExpectVec(Vector2(c[0]), {1920 - 150, 1080 - 75});
  ExpectVec(Vector2(c[2]), {1920, 1080});
}

}  // namespace
