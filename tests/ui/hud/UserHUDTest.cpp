/*
 * Checks the markers over footballers: the user's name marker and shot bar, the rival's marker,
 * and those for cards and injuries. Footballers are spawned and given the ball by the fixture,
 * then frames are run so that the markers can follow the state of the match. Some tests call the
 * shot bar directly, others hold keys and let the footballer's wind-up drive it. Timed behaviour
 * is tested just before and just after its limit.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/ViewMode.h"
#include "footballers/player/PlayerFixture.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/CardHUD.h"
#include "ui/InjuryHUD.h"
#include "ui/RivalHUD.h"
#include "ui/UserHUD.h"

using platform::Color;
using platform::Input;
using platform::KeyCode;

namespace {
// The user's side at home, steered by the keyboard; the markers of the match scene.
class UserHUDTest : public UserPlayerFixture {
 protected:
  UserHUD& hud() { return *UserHUD::current; }
  // The name is set after spawning because the markers are later compared with it.
  Player& Footballer(Team& team, const char* name, platform::Vector3 at) {
    Player& p = Spawn(team, at);
    p.name = name;
    return p;
  }
  // One frame runs with the ball at his feet, so the markers have seen the new owner before a test
  // looks at them.
  Player& Dribbler() {
    Player& p = Footballer(home(), "K. Dribbler", {0, 0, -20});
    GiveBall(p);
    Frames(1);
    return p;
  }
};

TEST_F(UserHUDTest, TheBarShowsAtLeastATenthInTheColourOfTheKick) {
  // Three clearly different colours, so that a mix-up between the kinds of kick cannot pass
  // unnoticed. When lob and curve are both set, the curve colour wins, as the last case shows.
  hud().normalShotColor = Color(1, 1, 1, 1);
  hud().lobShotColor = Color(0, 0, 1, 1);
  hud().curveShotColor = Color(1, 0, 0, 1);
  struct Case {
    float value;
    bool lob, curve;
    float fill;
    Color color;
  } cases[] = {{0.02f, false, false, 0.1f, hud().normalShotColor},
               {0.5f, true, false, 0.5f, hud().lobShotColor},
               {1, false, true, 1, hud().curveShotColor},
               {0.7f, true, true, 0.7f, hud().curveShotColor}};
  Player& p = Dribbler();
  // The bar is not hidden between the cases, so each call also has to replace the fill and colour
  // of the one before. A value of 0.02 is raised to 0.1; 0.5 and above are shown as they are.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    hud().ShowShotBar(p, c.value, c.lob, c.curve);
    EXPECT_TRUE(hud().isShoting());
    EXPECT_EQ(hud().shotPlayer(), &p);
    EXPECT_FLOAT_EQ(hud().shotBarFill->fillAmount, c.fill);
    EXPECT_EQ(hud().shotBarFill->color, c.color);
    EXPECT_TRUE(hud().isIconShown());
    EXPECT_FALSE(hud().isTextShown()) << "the bar takes the name's place";
  }
}

TEST_F(UserHUDTest, ALateHideOfAnEarlierShooterLeavesTheNewBar) {
  Player& first = Dribbler();
  Player& second = Footballer(home(), "L. Second", {5, 0, -20});
  hud().ShowShotBar(first, 0.5f, false, false);
  // This hide falls due at 1 s. The second bar starts at 0.5 s and is checked at 1.5 s, well past
  // that moment, so a hide that ignored its shooter would have removed it.
  hud().HideShotBar(first, 1);
  Seconds(0.5f);
  // The second shooter needs the ball, since a bar goes once someone other than its shooter has
  // it.
  GiveBall(second);
  hud().ShowShotBar(second, 0.3f, false, false);
  Seconds(1);
  EXPECT_TRUE(hud().isShoting());
  EXPECT_EQ(hud().shotPlayer(), &second);
  hud().HideShotBar(second, 1);
  Seconds(1.1f);
  EXPECT_FALSE(hud().isShoting());
}

TEST_F(UserHUDTest, TheBarGoesWhenSomeoneElseTakesTheBall) {
  Player& shooter = Dribbler();
  hud().ShowShotBar(shooter, 0.5f, false, false);
  Frames(1);
  EXPECT_TRUE(hud().isShoting());
  // The taker plays for the other side and stands 2 units from the shooter. No hide is requested,
  // so the bar has to notice the change of owner by itself in the next frame.
  GiveBall(Footballer(away(), "T. Taker", {0, 0, -18}));
  Frames(1);
  EXPECT_FALSE(hud().isShoting());
}

TEST_F(UserHUDTest, HoldingAKickKeyFillsTheBarOverTheOwner) {
  Player& p = Dribbler();
  ASSERT_FALSE(hud().isShoting());
  Input::PressKey(KeyCode::L, true);
  // No ShowShotBar call is made here: the bar must come from the footballer's own wind-up while
  // the key is down. The fill is read after 3 frames and again after 8, and must have grown in
  // between.
  Frames(3);
  ASSERT_TRUE(hud().isShoting());
  EXPECT_EQ(hud().shotPlayer(), &p);
  float early = hud().shotBarFill->fillAmount;
  Frames(5);
  EXPECT_GT(hud().shotBarFill->fillAmount, early) << "the bar fills while the key is held";
  Seconds(1);
  EXPECT_FLOAT_EQ(hud().shotBarFill->fillAmount, 1) << "a long hold fills it whole";
  Input::PressKey(KeyCode::L, false);
  Frames(2);
  EXPECT_TRUE(hud().isShoting()) << "the bar stays a moment after the release";
  // The extra 0.2 s puts the check clearly beyond the keep time, so a frame more or less does not
  // matter.
  Seconds(UserHUD::kShotBarKeepTime + 0.2f);
  EXPECT_FALSE(hud().isShoting());
}

// The footballer shows his own wind-up: with the lob key (space) held as well the bar takes the lob
// colour and fills more slowly, as his kick will be.
TEST_F(UserHUDTest, ALobWindUpFromTheKeysShowsTheLobColour) {
  Player& p = Dribbler();
  Input::PressKey(KeyCode::Space, true);
  Input::PressKey(KeyCode::L, true);
  Frames(3);
  ASSERT_TRUE(hud().isShoting());
  EXPECT_EQ(hud().shotPlayer(), &p);
  EXPECT_EQ(hud().shotBarFill->color, hud().lobShotColor);
  // After only three frames the strength may still lie below the smallest fill, so the expected
  // value gets the same lower limit as the bar.
  EXPECT_FLOAT_EQ(hud().shotBarFill->fillAmount, std::max(p.shotStrength(), UserHUD::kMinShotFill));
  // Both keys are let go and two more frames run, so the wind-up does not stay open when the test
  // ends.
  Input::PressKey(KeyCode::L, false);
  Input::PressKey(KeyCode::Space, false);
  Frames(2);
}

TEST_F(UserHUDTest, TheMarkerStandsOverTheUsersOwnerWithHisName) {
  GameSettings::data->showPlayerName = true;
  Dribbler();
  Frames(1);
  EXPECT_TRUE(hud().isIconShown());
  EXPECT_TRUE(hud().isTextShown());
  EXPECT_EQ(hud().text->text, "K. Dribbler");
  ASSERT_NE(RivalHUD::current, nullptr);
  EXPECT_FALSE(RivalHUD::current->isIconShown()) << "the rivals neither hold the ball nor press";
  // The setting is changed during play and must take effect within one frame. It removes only the
  // name; the icon stays.
  GameSettings::data->showPlayerName = false;
  Frames(1);
  EXPECT_TRUE(hud().isIconShown());
  EXPECT_FALSE(hud().isTextShown());
}

TEST_F(UserHUDTest, TheRivalMarkerFollowsTheComputersOwner) {
  GameSettings::data->showPlayerName = true;
  Player& rival = Footballer(away(), "R. Rival", {0, 0, 10});
  GiveBall(rival);
  Frames(2);
  RivalHUD& marker = *RivalHUD::current;
  EXPECT_TRUE(marker.isIconShown());
  EXPECT_TRUE(marker.isTextShown());
  EXPECT_EQ(marker.text->text, "R. Rival");
}

TEST_F(UserHUDTest, ACardMarkerShowsItsTimeAndHidesTheOtherMarkers) {
  Player& p = Dribbler();
  ASSERT_NE(CardHUD::current, nullptr);
  EXPECT_FALSE(CardHUD::current->isShowing());
  // The card is shown to the very footballer who has the ball, so the user's marker would be
  // visible over him if the card did not hide it.
  CardHUD::current->Show(p, CardType::Yellow);
  Frames(1);
  EXPECT_TRUE(CardHUD::current->isShowing());
  EXPECT_EQ(CardHUD::current->text->text, "K. Dribbler");
  EXPECT_EQ(CardHUD::current->text->color, hud().text->color) << "a user's footballer takes the user's colours";
  EXPECT_FALSE(hud().isIconShown());
  EXPECT_FALSE(RivalHUD::current->isIconShown());
  // One frame has already passed, so this ends just under 0.2 s before the limit. The next 0.4 s
  // carry it to just over 0.2 s past it.
  Seconds(CardHUD::kShowTime - 0.2f);
  EXPECT_TRUE(CardHUD::current->isShowing());
  Seconds(0.4f);
  EXPECT_FALSE(CardHUD::current->isShowing());
  // The other markers need one more frame after the card has gone before they are back.
  Frames(1);
  EXPECT_TRUE(hud().isIconShown());
}

TEST_F(UserHUDTest, AnInjuryMarkerStaysSixSeconds) {
  Player& p = Footballer(away(), "I. Hurt", {3, 0, 3});
  ASSERT_NE(InjuryHUD::current, nullptr);
  InjuryHUD::current->Show(p);
  // 5.8 s is still within the six seconds and 6.2 s is beyond them. The footballer is from the
  // away side, so the marker wears the rival's colours.
  Seconds(5.8f);
  EXPECT_TRUE(InjuryHUD::current->isShowing());
  EXPECT_EQ(InjuryHUD::current->text->color, RivalHUD::current->text->color);
  Seconds(0.4f);
  EXPECT_FALSE(InjuryHUD::current->isShowing());
}
TEST_F(UserHUDTest, TheMarkerStandsAboveTheHeadOrAheadOfTheFlatBody) {
  Player& p = Footballer(home(), "M. Marked", {6, 0, -3});
  Frames(1);
  // In the flat view the spot keeps the footballer's x and y and moves only along z. For this one
  // at z = -3 that is -3 + kFlatBodyOffset.
  GameSettings::data->viewMode = ViewMode::D2;
  platform::Vector3 flat = BaseHUD::MarkerSpot(p);
  EXPECT_NEAR(flat.x, p.position().x, 1e-4f);
  EXPECT_NEAR(flat.y, p.position().y, 1e-4f);
  EXPECT_NEAR(flat.z, p.position().z + BaseHUD::kFlatBodyOffset, 1e-4f) << "towards +z, whatever the camera";
  GameSettings::data->viewMode = ViewMode::D3;
  platform::Vector3 play = BaseHUD::MarkerSpot(p);
  // The flag is raised for a single call. The shootout spot is lower by the difference of the two
  // head heights, and x does not change.
  system().isPenalties = true;
  platform::Vector3 shootout = BaseHUD::MarkerSpot(p);
  system().isPenalties = false;
  EXPECT_GT(play.y, p.position().y + 1.5f) << "over his head";
  EXPECT_NEAR(play.y - shootout.y, BaseHUD::kHeadHeight - BaseHUD::kShootoutHeadHeight, 1e-4f);
  EXPECT_NEAR(play.x, shootout.x, 1e-4f);
}
}  // namespace
