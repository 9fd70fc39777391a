/*
 * Checks what is drawn and animated of a footballer for a given camera distance, view frustum and
 * set of game settings. The tests call UpdateLod, UpdateCulling or ApplyGameSettings directly and
 * then read the parts. Distance and view mode switch whole objects on and off, while culling
 * switches the renderers and the animator.
 */
#include <gtest/gtest.h>

#include "data/GameSettings.h"
#include "footballers/AnimParam.h"
#include "footballers/body/BodyFixture.h"
#include "footballers/player/GkController.h"
#include "platform/Animator.h"
#include "platform/MeshRenderer.h"
#include "platform/Time.h"

using namespace platform;

namespace {

class VisibilityTest : public BodyFixture {
 protected:
  // Looks at the renderer, where Shown looks at the object's active flag. A part can be active and
  // still not be drawn.
  static bool Drawn(Player& p, const char* part) { return Part(p, part).GetComponent<MeshRenderer>()->enabled(); }
};

TEST_F(VisibilityTest, TheBodyShownSwitchesWithTheCameraDistance) {
  Player& p = Make({10, 0, 5});
  struct Case {
    float distance;
    const char* body;
  } cases[] = {{10, "body"}, {50, "body"}, {50.01f, "body2"}, {70, "body2"}, {70.01f, "body3"}, {120, "body3"}};
  for (const Case& c : cases) {
    // The direction is (0.6, 0.8, 0), so a distance of 70 puts the camera 42 across and 56 up.
    // Height has to count: 42 alone would still select "body".
    p.UpdateLod(Vector3(10, 0, 5) + glm::normalize(Vector3(3, 4, 0)) * c.distance);
    for (const char* body : {"body", "body2", "body3"})
      EXPECT_EQ(Shown(p, body), std::string(body) == c.body) << body << " at " << c.distance;
  }
}

TEST_F(VisibilityTest, OutOfViewHeStopsAnimatingUnlessHePlaysAPart) {
  Player& p = Make({10, 0, 5});
  Seconds(1);
  struct Case {
    bool inFrustum;
    PlayerAction action;
    bool visible;
  } cases[] = {
      {true, PlayerAction::Positioning, true},
      {false, PlayerAction::Positioning, false},
      {false, PlayerAction::Press1, true},
      {false, PlayerAction::Press2, true},
      {false, PlayerAction::Helper, false},
      {true, PlayerAction::Helper, true},
  };
  for (const Case& c : cases) {
    p.action.action = c.action;
    p.UpdateCulling(c.inFrustum);
    std::string what = std::string(ToString(c.action)) + (c.inFrustum ? " in view" : " out of view");
    EXPECT_EQ(p.animator->enabled(), c.visible) << what;
    EXPECT_EQ(p.animator->cullingMode, c.visible ? Animator::CullingMode::AlwaysAnimate
                                                 : Animator::CullingMode::CullCompletely)
        << what;
    EXPECT_EQ(Drawn(p, "body"), c.visible) << what;
    EXPECT_EQ(Drawn(p, "shadow"), c.visible) << what;
  }
}

TEST_F(VisibilityTest, AGoalkeeperStaysAnimatedFiveSecondsAfterHisLastSave) {
  Player& keeper = Make({0, 0, -45}, true);
  Seconds(4);
  ASSERT_NE(keeper.gkc, nullptr);
  // Stamps a save at the current time. The checks then fall 4.9 and 5.1 seconds later, on either
  // side of the five-second limit, and each calls UpdateCulling again because the wait alone is
  // not what is tested.
  keeper.gkc->lastAnimTime = static_cast<float>(Time::time());
  Seconds(4.9f);
  keeper.UpdateCulling(false);
  EXPECT_TRUE(keeper.animator->enabled());
  Seconds(0.2f);
  keeper.UpdateCulling(false);
  EXPECT_FALSE(keeper.animator->enabled());
}

TEST_F(VisibilityTest, TheViewModeSwapsBodiesKitItemsAndShadow) {
  Player& keeper = Make({0, 0, -45}, true);
  Player& outfield = Make({0, 0, 0});
  // Gives the flat body an offset of its own, so the shadow check below can tell following it from
  // staying at zero.
  Part(outfield, "body2D").transform().SetLocalPosition({0, 0.02f, 0.1f});
  struct Case {
    ViewMode view;
    int realtimeShadow;
    bool flatShadow;
  } cases[] = {{ViewMode::D3, 0, true}, {ViewMode::D3, 1, false}, {ViewMode::D2, 1, true}};
  for (const Case& c : cases) {
    // Works on a copy, so the shared settings stay as they are for other tests.
    GameSettings settings = *GameSettings::data;
    settings.viewMode = c.view;
    settings.realtimeShadow = c.realtimeShadow;
    bool d3 = c.view == ViewMode::D3;
    for (Player* p : {&keeper, &outfield}) {
      p->ApplyGameSettings(settings);
      std::string what = std::string(d3 ? "3D" : "2D") + (p == &keeper ? " keeper" : " outfield");
      EXPECT_EQ(Shown(*p, "body"), d3) << what;
      EXPECT_EQ(Shown(*p, "body2D"), !d3) << what;
      EXPECT_EQ(Shown(*p, "socks"), d3) << what;
      EXPECT_EQ(Shown(*p, "gkGloves"), d3 && p == &keeper) << what;
      EXPECT_EQ(Shown(*p, "shadow"), c.flatShadow) << what;
    }
    Transform& shadow = Part(outfield, "shadow").transform();
    // In 2D the shadow doubles along x and z, keeps its height scale and moves to the flat body's
    // local position.
    EXPECT_EQ(shadow.localScale(), d3 ? Vector3(1) : Vector3(2, 1, 2));
    EXPECT_EQ(shadow.localPosition(), d3 ? Vector3(0) : Vector3(0, 0.02f, 0.1f));
    EXPECT_EQ(outfield.animator->GetInteger(AnimParam::TurnDir), 0);
  }
}

}  // namespace
