/*
 * Checks which screen points the tap marker accepts, how it stands and turns when shown, and when
 * a mouse press counts as a tap. The tests work on the scene's own marker and take tap points from
 * the real rectangles in its invalidRects list, so they follow the layout. Mouse state set through
 * Input is read by the marker after the next frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "footballers/TouchControl.h"
#include "match/field/Pitch.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "ui/hud/HudFixture.h"

using platform::Vector2;
using platform::Vector3;

namespace {
// The tap-to-aim marker of the match scene, with the scene's on-screen controls and HUD.
class TouchControlTest : public HudFixture {
 protected:
  // Needs a current marker in the scene; the first test asserts that before its first call.
  TouchControl& marker() { return *TouchControl::current; }
  // Corners 0 and 2 are diagonally opposite, so their mean is the middle: (10, 20) and (110, 60)
  // give (60, 40).
  static Vector2 Centre(platform::RectTransform& rect) {
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    return (Vector2(corners[0]) + Vector2(corners[2])) * 0.5f;
  }
  // Looks an area up by its object's exact name, skipping empty entries; null when none matches.
  platform::RectTransform* Area(const char* path) {
    for (platform::RectTransform* rect : marker().invalidRects)
      if (rect && rect->object().name() == path) return rect;
    return nullptr;
  }
};

TEST_F(TouchControlTest, TapsOnShownControlsNeverCountButTapsOnHiddenOnesDo) {
  ASSERT_NE(TouchControl::current, nullptr);
  ASSERT_EQ(marker().invalidRects.size(), 5u);
  platform::RectTransform* pause = Area("btnPause");
  platform::RectTransform* radar = Area("UI_Radar");
  ASSERT_TRUE(pause && radar);
  EXPECT_FALSE(marker().InScreenArea(Centre(*pause)));
  EXPECT_TRUE(marker().InScreenArea({640, 360})) << "the middle of the pitch";
  Vector2 onRadar = Centre(*radar);
  EXPECT_FALSE(marker().InScreenArea(onRadar));
  radar->object().SetActive(false);
  EXPECT_TRUE(marker().InScreenArea(onRadar)) << "a hidden panel takes no taps";
}

TEST_F(TouchControlTest, TheShownMarkerStandsOnTheGroundAndSpins) {
  EXPECT_FALSE(marker().isActive());
  Kickoff();
  marker().Show({8, 3, -5});
  EXPECT_TRUE(marker().isActive());
  EXPECT_EQ(marker().position, Vector3(8, 0, -5));
  EXPECT_EQ(marker().transform().position(), Vector3(8, 0, -5));
  Vector3 before = marker().transform().forward();
  Frames(5);  // 0.1 s: 35 degrees
  Vector3 after = marker().transform().forward();
  // The angle comes from the dot product of the two headings on the ground. Rounding can push that
  // product just past 1, where acos would give NaN, hence the clamp. The result has no sign, so
  // either direction of spin passes.
  float turned = std::acos(std::clamp(before.x * after.x + before.z * after.z, -1.0f, 1.0f)) * 180 / 3.14159265f;
  EXPECT_NEAR(turned, TouchControl::kSpinSpeed * 0.1f, 0.5f);
  marker().Hide();
  EXPECT_FALSE(marker().isActive());
}
TEST_F(TouchControlTest, AClickOnThePitchCountsAsATapButNotOnAButton) {
  Kickoff();
  struct Case {
    const char* where;
    bool counts;
  } cases[] = {{"pitch", true}, {"btnPause", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Vector2 at = std::string(c.where) == "pitch" ? Vector2(900, 300) : Centre(*Area(c.where));
    platform::Input::MoveMouse(at);
    platform::Input::PressMouse(0, true);
    Frames(1);
    // Starts at (1, 1, 1) so that the zero expected after a refused click proves IsTouched wrote
    // to it.
    Vector3 point{1};
    EXPECT_EQ(marker().IsTouched(point), c.counts);
    if (c.counts) {
      EXPECT_EQ(point, Game::pitch->ScreenToWorldPoint(at, 0));
      EXPECT_FLOAT_EQ(point.y, 0);
    } else {
      EXPECT_EQ(point, Vector3(0));
    }
    // Releasing the button also lets the next case begin with a fresh press.
    platform::Input::PressMouse(0, false);
    Frames(1);
    EXPECT_FALSE(marker().IsTouched(point)) << "only the frame of the press";
  }
}
}  // namespace
