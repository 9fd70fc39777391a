/*
 * Drives the ring and arrow that mark the user's footballer through a live match scene and checks
 * their size, colours, visibility and place. The tests reach the one ring through
 * PlayerCircle::current, change global state such as the settings, the weather or a held key, and
 * then read the ring's transform and materials. What depends on the scene's update is read only
 * after some frames have run. The weather and the pressed key are shared state, so the tests that
 * change them put them back at the end.
 */
#include <gtest/gtest.h>

#include "data/ViewMode.h"
#include "data/Weather.h"
#include "footballers/PlayerCircle.h"
#include "footballers/player/PlayerFixture.h"
#include "platform/Input.h"
#include "platform/Material.h"
#include "platform/Transform.h"
#include "ui/UserHUD.h"

using platform::Input;
using platform::KeyCode;

namespace {
// The ring under the user's footballer in the match scene, the home side steered by the keyboard.
class PlayerCircleTest : public UserPlayerFixture {
 protected:
  PlayerCircle& circle() { return *PlayerCircle::current; }
  Player& Dribbler() {
    Player& p = Spawn(home(), {0, 0, -20});
    GiveBall(p);
    Frames(1);
    return p;
  }
};

TEST_F(PlayerCircleTest, TheRingGrowsInTheTopDownView) {
  struct Case {
    ViewMode view;
    // D3 comes again as the last case, so a scale multiplied onto the old one would fail: it must
    // return from 1.6 to 1.2.
    float scale;
  } cases[] = {{ViewMode::D3, 1.2f}, {ViewMode::D2, 1.6f}, {ViewMode::D3, 1.2f}};
  ASSERT_NE(PlayerCircle::current, nullptr);
  for (const Case& c : cases) {
    GameSettings::data->viewMode = c.view;
    circle().ApplyGameSettings(*GameSettings::data);
    EXPECT_FLOAT_EQ(circle().transform().localScale().x, c.scale);
    EXPECT_FLOAT_EQ(circle().transform().localScale().z, c.scale);
  }
}

TEST_F(PlayerCircleTest, SnowTakesTheSnowColoursAndMakesBothMoreOpaque) {
  struct Case {
    Weather weather;
    float arrowAlpha, ringAlpha;
  } cases[] = {{Weather::Clear, 0.6f, 0.4f}, {Weather::Snowy, 0.8f, 0.6f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.weather));
    Game::SetWeather(c.weather);
    circle().OnGameStarted();
    Frames(1);
    platform::Color expected = c.weather == Weather::Snowy ? circle().colorUserControlSnow : circle().colorUserControl;
    platform::Color arrow = circle().directionMat->color();
    platform::Color ring = circle().circleMat->color();
    // Both weathers check the hue against the matching palette colour, but alpha against fixed
    // numbers: arrow and ring each gain 0.2 in snow.
    EXPECT_FLOAT_EQ(arrow.r, expected.r);
    EXPECT_FLOAT_EQ(arrow.b, expected.b);
    EXPECT_NEAR(arrow.a, c.arrowAlpha, 1e-5f);
    EXPECT_NEAR(ring.a, c.ringAlpha, 1e-5f);
  }
  Game::SetWeather(Weather::Clear);
}

TEST_F(PlayerCircleTest, ADribblerShowsRingAndArrowOnlyWhileSteered) {
  Player& p = Dribbler();
  Frames(2);
  EXPECT_FALSE(circle().isCircleShown()) << "no steering input, no ring";
  EXPECT_FALSE(circle().isDirectionShown());
  Input::PressKey(KeyCode::W, true);
  Frames(3);
  EXPECT_TRUE(circle().isCircleShown());
  EXPECT_TRUE(circle().isDirectionShown());
  EXPECT_NEAR(circle().transform().position().x, p.position().x, 0.3f);
  EXPECT_NEAR(circle().transform().position().z, p.position().z, 0.3f);
  Input::PressKey(KeyCode::W, false);
}

TEST_F(PlayerCircleTest, AfterAKickTheArrowStaysOnTheShooterWithoutARing) {
  Player& p = Dribbler();
  // The direction has length 1 (0.36 + 0.64), so forward().x can be compared with 0.6 directly.
  p.SetShotDirection({0.6f, 0, 0.8f});
  UserHUD::current->ShowShotBar(p, 0.6f, false, false);
  // With the ball free and 6 ahead of him he is no longer dribbling, so the arrow has to come from
  // the shot bar.
  ball().SetState(BallState::Free);
  ball().ResetPosition(p.position() + platform::Vector3(0, 0.11f, 6));
  Frames(2);
  // The checks that follow mean something only while the shot is still showing, hence the hard
  // stop here.
  ASSERT_TRUE(UserHUD::current->isShoting());
  EXPECT_TRUE(circle().isDirectionShown());
  EXPECT_FALSE(circle().isCircleShown());
  EXPECT_NEAR(circle().transform().position().x, p.position().x, 0.3f);
  EXPECT_NEAR(circle().transform().position().z, p.position().z, 0.3f);
  EXPECT_NEAR(circle().transform().forward().x, 0.6f, 1e-3f) << "the arrow points along his aim";
}
}  // namespace
