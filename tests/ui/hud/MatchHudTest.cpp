/*
 * Checks that what happens in a match reaches the HUD: goals, captions, stoppage time, the clock,
 * footballers on the radar and the weather. The goal, time and caption tests call the game system
 * and read the HUD, so they cover the link between the two, while the radar tests add footballers
 * to the radar themselves. Changes that come with a delay are checked on both sides of their
 * moment by running match seconds in between.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/Weather.h"
#include "footballers/player/PlayerFixture.h"
#include "match/field/Goal.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/UI.h"
#include "ui/UIBoard.h"
#include "ui/UIEvent.h"
#include "ui/UIInfo.h"
#include "ui/UIRadar.h"

namespace {
// The match flow drives the HUD of the match scene through its own calls.
class MatchHudTest : public UserPlayerFixture {
 protected:
  static std::string TextOf(platform::Component* root, const std::string& path) {
    platform::Text* t = UI::FindText(root, path);
    return t ? t->text : std::string("<none>");
  }
};

TEST_F(MatchHudTest, AGoalShowsTheScorersBannerAndTheNewScoreASecondLater) {
  Player& scorer = Spawn(home(), {0, 0, 40});
  scorer.name = "K. Scorer";
  UIBoard& board = *UIBoard::current;
  UIEvent& banners = *UIEvent::current;
  // The board writes its numbers about a second late, so the opening 0-0 needs this time to
  // appear.
  Seconds(1.5f);
  ASSERT_EQ(board.score1->text + "-" + board.score2->text, "0-0");
  system().AfterGoal(goal(1), home(), &scorer);
  // Half a second after the goal nothing may have changed yet; the 0.6 s further down make it 1.1
  // s, just past the delay of both score and banner.
  Seconds(0.5f);
  EXPECT_EQ(board.score1->text, "0");
  EXPECT_FALSE(banners.isShowing());
  Seconds(0.6f);
  EXPECT_EQ(board.score1->text + "-" + board.score2->text, "1-0");
  ASSERT_TRUE(banners.isShowing());
  EXPECT_EQ(banners.activePanel(), banners.action2);
  EXPECT_EQ(TextOf(banners.action2, "header/text"), "GOAL");
  // The minute is read from the system now, not when the banner was filled, so the test relies on
  // the minute staying the same for that short time.
  EXPECT_EQ(TextOf(banners.action2, "player/name"), "K. Scorer  " + system().GetMinuteStr());
}

TEST_F(MatchHudTest, TheKickOffCaptionAndTheStoppageTimeReachTheHud) {
  ASSERT_NE(UIInfo::current, nullptr);
  EXPECT_EQ(UIInfo::current->footerText(), "First Half");
  // The system chooses the minutes itself, so they are read back instead of being fixed here. This
  // one call has to fill both the board's box and the banner, with no frame in between.
  system().DefineExtraTime();
  std::string minutes = std::to_string(system().extraTime());
  EXPECT_TRUE(UIBoard::current->isExtraTimeShown());
  EXPECT_EQ(TextOf(UIBoard::current->extraTime, "time"), "+" + minutes + "'");
  EXPECT_EQ(TextOf(UIEvent::current->action1, "text"), "EXTRA TIME +" + minutes + "'");
  system().StartHalf(Half::Second);
  EXPECT_FALSE(UIBoard::current->isExtraTimeShown()) << "a new half hides the box";
  EXPECT_EQ(UIInfo::current->footerText(), "Second Half");
}

TEST_F(MatchHudTest, TheClockOnTheBoardRunsWithTheMatch) {
  UIBoard& board = *UIBoard::current;
  system().StartTime();
  Seconds(4);
  EXPECT_EQ(board.time->text, system().GetTime());
  // Without this check the test would also pass if the board and the system both stood at 0:00.
  EXPECT_NE(board.time->text, "0:00");
}

TEST_F(MatchHudTest, TheRadarPlacesEachFootballerInHisTeamsColourByItsScale) {
  UIRadar& radar = *UIRadar::current;
  GameSettings::data->showRadar = true;
  // The radar must be shown, because a hidden one does not move its markers.
  radar.ApplyGameSettings(*GameSettings::data);
  // The list has to start empty for indexes 0 and 1 to be the two footballers added below.
  ASSERT_TRUE(radar.players.empty());
  Player& keeper = Spawn(home(), {-50, 0, 0});
  Player& winger = Spawn(away(), {12, 0, -6});
  radar.AddPlayer(keeper);
  radar.AddPlayer(winger);
  ASSERT_EQ(radar.players.size(), 2u);
  EXPECT_NE(radar.players[0].icon, radar.players[1].icon) << "each later footballer gets a copy of the dot";
  EXPECT_EQ(radar.players[0].icon->color, home().color1());
  EXPECT_EQ(radar.players[1].icon->color, away().color1());
  ASSERT_NE(radar.ball, nullptr);
  Seconds(0.5f);
  for (const RadarObj& marker : radar.players) {
    auto* player = dynamic_cast<Player*>(marker.obj.get());
    ASSERT_NE(player, nullptr);
    // The expected place comes from where the footballer is now, since he may have moved from his
    // spawn point in half a second. Pitch x becomes x and pitch z becomes y: at a scale of 2, a
    // man at (12, 0, -6) has his dot at (24, -12).
    platform::Vector2 at = marker.icon->GetComponent<platform::RectTransform>()->anchoredPosition();
    EXPECT_NEAR(at.x, player->position().x * radar.scale, 1e-3f);
    EXPECT_NEAR(at.y, player->position().z * radar.scale, 1e-3f);
  }
}

TEST_F(MatchHudTest, AHiddenRadarLeavesItsMarkersWhereTheyWere) {
  UIRadar& radar = *UIRadar::current;
  radar.Show(true);
  Player& p = Spawn(away(), {12, 0, -6});
  radar.AddPlayer(p);
  Frames(1);
  auto* rt = radar.players[0].icon->GetComponent<platform::RectTransform>();
  platform::Vector2 shown = rt->anchoredPosition();
  radar.Show(false);
  // Moves the footballer only after the radar is hidden, so a marker that still followed him would
  // leave the stored position in the next two frames.
  p.transform().SetPosition({-20, 0, 8});
  Frames(2);
  EXPECT_EQ(rt->anchoredPosition(), shown);
  radar.Show(true);
  // One frame after it is shown again, the radar must have caught up with the move it missed.
  Frames(1);
  EXPECT_NEAR(rt->anchoredPosition().x, p.position().x * radar.scale, 1e-3f);
}
TEST_F(MatchHudTest, TheRadarsLinesTurnYellowOnSnow) {
  struct Case {
    Weather weather;
    // On snow green drops to 0xD9 / 255, about 0.85, and blue to 0, while the opacity stays at
    // 0.65. The rainy case comes after the snowy one and so shows that the lines turn white again.
    platform::Color lines;
  } cases[] = {{Weather::Clear, {1, 1, 1, 0.65f}}, {Weather::Snowy, {1, 0xD9 / 255.0f, 0, 0.65f}},
               {Weather::Rainy, {1, 1, 1, 0.65f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.weather));
    Game::SetWeather(c.weather);
    // The lines take their colour in this call, so the weather has to be set before it.
    UIRadar::current->OnGameStarted();
    platform::Color shown = UI::FindImage(UIRadar::current, "lines")->color;
    EXPECT_NEAR(shown.r, c.lines.r, 1e-3f);
    EXPECT_NEAR(shown.g, c.lines.g, 1e-3f);
    EXPECT_NEAR(shown.b, c.lines.b, 1e-3f);
    EXPECT_NEAR(shown.a, c.lines.a, 1e-3f);
  }
  // The weather is set through a static call, so it is put back to clear for the tests that
  // follow.
  Game::SetWeather(Weather::Clear);
}
}  // namespace
