#include <gtest/gtest.h>

#include "match/MatchFixture.h"
#include "platform/RectTransform.h"
#include "ui/UIRadar.h"

namespace {
class UIRadarTest : public MatchFixture {};

TEST_F(UIRadarTest, ThePanelTakesThePitchsSizeAndTheMarkerFollowsTheBall) {
  platform::SceneObject& panel = (*engine)->CreateObject("radar");
  panel.AddComponent<platform::RectTransform>();
  platform::SceneObject& icon = (*engine)->CreateObject("ball", &panel.transform());
  auto& iconRect = icon.AddComponent<platform::RectTransform>();
  auto& radar = panel.AddComponent<UIRadar>();
  radar.scale = 2;
  radar.borderSize = 5;
  Game::Start(GameMode::AttackAndDefend);  // the field is 105 x 50 m
  EXPECT_EQ(panel.GetComponent<platform::RectTransform>()->sizeDelta(), platform::Vector2(220, 110));
  // The first attack's kick-off info hides the radar until play; it is looked at here.
  radar.Show(true);
  radar.AddBall(&ball());
  ball().ResetPosition({10, 0.11f, -4});
  Frames(1);
  EXPECT_EQ(iconRect.anchoredPosition(), platform::Vector2(20, -8));
}
}  // namespace
