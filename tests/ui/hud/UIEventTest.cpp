/*
 * Checks the overlay that announces match events on one panel at a time. A call such as ShowCorner
 * fills its panel and makes it the active one at once, but isShowing turns true only after a wait,
 * so the tests read texts right after the call and visibility after running match seconds. A newer
 * event replaces one that is still waiting, whereas substitutions follow one another from a single
 * call. The set-up kicks a match off, because the banners use the teams and their colours.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "data/players/PlayerData.h"
#include "platform/Graphic.h"
#include "platform/ContentReader.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "ui/UIBoard.h"
#include "ui/UIEvent.h"
#include "ui/hud/HudFixture.h"

namespace {
class UIEventTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    Kickoff();
  }
  UIEvent& banners() { return *UIEvent::current; }
  static platform::Color Hex(const std::string& rgb) {
    platform::Color c = platform::Color::White();
    // The result is written into c, which starts as white.
    platform::ContentReader::ParseColor(rgb, c);
    return c;
  }
  static Ref<PlayerData> Footballer(const std::string& name) {
    auto p = std::make_shared<PlayerData>();
    // Both names are the same, so the expected text does not depend on which of them the banner
    // takes.
    p->name1 = name;
    p->name2 = name;
    return p;
  }
  SubstitutionInfo Sub(int minute) {
    SubstitutionInfo s;
    s.minute = minute;
    // ShowSubs passes over substitutions that are not applied, so a waiting one has to clear this
    // flag.
    s.isApplied = true;
    // The minute is part of both names, which lets a test tell from the text which substitution is
    // on show: Sub(61) takes off "Lindqvist61".
    s.oldPlayer = Footballer("Lindqvist" + std::to_string(minute));
    s.newPlayer = Footballer("Abernathy-Okoro" + std::to_string(minute));
    return s;
  }
};

TEST_F(UIEventTest, EachEventShowsItsBannerTextColourAndIcon) {
  struct Case {
    const char* event;
    std::function<void(UIEvent&)> show;
    // True for events on action2, where the header child carries the text and the tint; the others
    // use action1, which is tinted itself.
    bool playerBanner;
    std::string header;
    const char* color;
    bool icon;
  } cases[] = {
      {"corner", [](UIEvent& e) { e.ShowCorner(); }, false, "CORNER", "004B65", true},
      {"extra time", [](UIEvent& e) { e.ShowExtraTime(4); }, false, "EXTRA TIME +4'", "363D3F", true},
      {"goal", [](UIEvent& e) { e.ShowGoal(nullptr, GoalAction::None); }, true, "GOAL", "006D15", false},
      {"penalty goal", [](UIEvent& e) { e.ShowGoal(nullptr, GoalAction::Penalty); }, true, "GOAL", "006D15", false},
      {"golden goal", [](UIEvent& e) { e.ShowGoal(nullptr, GoalAction::GoldenGoal); }, true, "GOLDEN GOAL", "006D15",
       false},
      {"own goal", [](UIEvent& e) { e.ShowGoal(nullptr, GoalAction::OwnGoal); }, true, "OWN GOAL", "AD2200", false},
      {"penalty", [](UIEvent& e) { e.ShowFoul(nullptr, true, CardType::None); }, true, "PENALTY", "AD2200", false},
      {"foul", [](UIEvent& e) { e.ShowFoul(nullptr, false, CardType::None); }, true, "FOUL", "AD2200", false},
      {"offside", [](UIEvent& e) { e.ShowOffside(nullptr); }, true, "OFFSIDE", "6A6A6A", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    // No frame runs between the cases, so each call takes over from a banner that is still waiting
    // and has to switch that one's panel off at once.
    c.show(banners());
    platform::Graphic* panel = c.playerBanner ? banners().action2 : banners().action1;
    EXPECT_EQ(banners().activePanel(), panel);
    EXPECT_EQ(TextOf(panel, c.playerBanner ? "header/text" : "text"), c.header);
    platform::Graphic* tinted = c.playerBanner ? UI::FindImage(panel, "header") : panel;
    EXPECT_EQ(tinted->color, Hex(c.color));
    EXPECT_EQ(Active(panel, "icon"), c.icon);
    // An active icon without a picture would pass the check above, so the sprite is checked too.
    if (c.icon) EXPECT_NE(UI::FindImage(panel, "icon")->sprite, nullptr);
    for (platform::Graphic* other : {banners().action1, banners().action2, banners().stats, banners().subs})
      if (other != panel) EXPECT_FALSE(other->object().activeSelf());
  }
}

TEST_F(UIEventTest, ABannerAppearsAfterItsWaitAndFadesAfterItsHold) {
  banners().ShowCorner();
  // Counted from the call, the banner is hidden at 0.9 s, shown at 1.1 s and at 5.4 s, and gone at
  // 6.9 s.
  Seconds(0.9f);
  EXPECT_FALSE(banners().isShowing());
  Seconds(0.2f);
  EXPECT_TRUE(banners().isShowing());
  Seconds(4.3f);
  EXPECT_TRUE(banners().isShowing());
  Seconds(1.5f);
  EXPECT_FALSE(banners().isShowing());
}

TEST_F(UIEventTest, ACornerSoonAfterAFoulDropsTheFoulBannerBeforeItAppears) {
  banners().ShowFoul(nullptr, false, CardType::None);
  Seconds(0.5f);
  banners().ShowCorner();
  // Now 1.2 s after the foul but only 0.7 s after the corner: the foul's banner would be up if its
  // wait still counted. Another 0.4 s bring the corner to 1.1 s, past its own wait.
  Seconds(0.7f);
  EXPECT_FALSE(banners().isShowing()) << "the foul's wait is over, but its banner was dropped";
  Seconds(0.4f);
  EXPECT_TRUE(banners().isShowing());
  EXPECT_EQ(banners().activePanel(), banners().action1);
  EXPECT_EQ(TextOf(banners().action1, "text"), "CORNER");
}

TEST_F(UIEventTest, AWaitingBannerStandsStillWhileTheGameIsPaused) {
  banners().ShowOffside(nullptr);
  // The wait is about one second of play. 0.6 s pass before the pause and 0.3 s after it, which
  // makes 0.9 s and no banner yet; the last 0.2 s make 1.1 s. The three paused seconds must not
  // count.
  Seconds(0.6f);
  Game::Pause();
  Seconds(3);
  EXPECT_FALSE(banners().isShowing());
  Game::Resume();
  Seconds(0.3f);
  EXPECT_FALSE(banners().isShowing());
  Seconds(0.2f);
  EXPECT_TRUE(banners().isShowing());
}

TEST_F(UIEventTest, TheExtraTimeBannerAlsoSlidesInTheBoardsBox) {
  banners().ShowExtraTime(2);
  ASSERT_NE(UIBoard::current, nullptr);
  // No frame has run, so the overlay must pass the minutes on to the board within its own call.
  EXPECT_TRUE(UIBoard::current->isExtraTimeShown());
  EXPECT_EQ(TextOf(UIBoard::current->extraTime, "time"), "+2'");
}

TEST_F(UIEventTest, TheStatisticsBannerShowsBothValuesInTheTeamsColours) {
  banners().ShowStats("POSSESSION", UIValue(std::string("56%")), UIValue(std::string("44%")));
  EXPECT_EQ(banners().activePanel(), banners().stats);
  EXPECT_EQ(TextOf(banners().stats, "header/text"), "POSSESSION");
  EXPECT_EQ(TextOf(banners().stats, "values/value1"), "56%");
  EXPECT_EQ(TextOf(banners().stats, "values/value2"), "44%");
  EXPECT_EQ(UI::FindImage(banners().stats, "values/color1")->color, Team::homeTeam->color1());
  EXPECT_EQ(UI::FindImage(banners().stats, "values/color2")->color, Team::awayTeam->color1());
  // This banner waits only about half a second, against about one second for a corner or a foul.
  Seconds(0.4f);
  EXPECT_FALSE(banners().isShowing());
  Seconds(0.2f);
  EXPECT_TRUE(banners().isShowing());
}

TEST_F(UIEventTest, SubstitutionsShowOneAfterAnotherAndNeverTwice) {
  Team& home = *Team::homeTeam;
  home.substitutions = {Sub(61), Sub(62)};
  home.substitutions.push_back(Sub(63));
  // The third substitution is listed but not applied, so the first ShowSubs call must stop after
  // two.
  home.substitutions.back().isApplied = false;
  banners().ShowSubs(home);
  // The first substitution appears without the wait of the other banners, so one frame is enough.
  Frames(1);
  EXPECT_TRUE(banners().isShowing());
  EXPECT_EQ(banners().activePanel(), banners().subs);
  EXPECT_EQ(TextOf(banners().subs, "old/name"), "Lindqvist61 61'");
  // The cut applies to the name before the minute is added: "Abernathy-Okoro61" becomes
  // "Abernathy-Ok", while the eleven characters of "Lindqvist61" stay whole.
  EXPECT_EQ(TextOf(banners().subs, "new/name"), "Abernathy-Ok 61'") << "names are cut to twelve characters";
  Seconds(4.5f);
  EXPECT_FALSE(banners().isShowing()) << "a gap between two substitutions";
  // About 5.1 s after the call, the first banner and the gap are over and the second substitution
  // is up.
  Seconds(0.6f);
  EXPECT_TRUE(banners().isShowing());
  EXPECT_EQ(TextOf(banners().subs, "old/name"), "Lindqvist62 62'");
  Seconds(6);
  EXPECT_FALSE(banners().isShowing()) << "the third is not applied yet";
  // isDisplayed is set on the team's own substitutions, and this is what keeps a later ShowSubs
  // call from repeating them.
  EXPECT_TRUE(home.substitutions[0].isDisplayed && home.substitutions[1].isDisplayed);
  EXPECT_FALSE(home.substitutions[2].isDisplayed);
  home.substitutions[2].isApplied = true;
  banners().ShowSubs(home);
  Frames(1);
  EXPECT_EQ(TextOf(banners().subs, "old/name"), "Lindqvist63 63'");
  // At this time in the first run the second substitution was already on show, so a repeated one
  // would be seen here.
  Seconds(5.5f);
  EXPECT_FALSE(banners().isShowing()) << "the first two were shown already";
}

TEST_F(UIEventTest, AnOverlayWithoutItsPanelsShowsNothingAndGoesOn) {
  platform::SceneObject& o = (*engine)->CreateObject("bare", &banners().transform());
  // Added in code and not from content, so none of its panels is set.
  auto& bare = o.AddComponent<UIEvent>();
  bare.ShowCorner();
  bare.ShowGoal(nullptr, GoalAction::None);
  bare.ShowStats("SHOTS", UIValue(std::string("1")), UIValue(std::string("2")));
  bare.ShowSubs(*Team::homeTeam);
  // Long enough for the waits and holds of the calls above to run out, so that their later steps
  // also meet the missing panels.
  Seconds(6);
  EXPECT_EQ(bare.activePanel(), nullptr);
}
}  // namespace
