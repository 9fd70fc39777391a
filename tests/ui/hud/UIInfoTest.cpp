/*
 * Checks the caption panel of the match HUD: its wording, when it appears and what it hides. The
 * fixture starts a match before the test body, so UIInfo::current and the teams exist by then. One
 * test asks for the wording directly through the static StateCaption; the others show a caption,
 * let simulated frames or seconds pass and read the scene objects back. The tests share the static
 * state of App, Game and Team.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/App.h"
#include "platform/Graphic.h"
#include "platform/SceneObject.h"
#include "ui/UIInfo.h"
#include "ui/UIRadar.h"
#include "ui/hud/HudFixture.h"

namespace {
class UIInfoTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    Kickoff();
  }
  // The caption table initialises App with one edition after another, so App is reset before the
  // base fixture takes down its own part.
  void TearDown() override {
    App::Reset();
    HudFixture::TearDown();
  }
  UIInfo& info() { return *UIInfo::current; }
};

TEST_F(UIInfoTest, TheFooterNamesTheStateOfTheMatchPerEdition) {
  struct Case {
    AppType edition;
    GameMode mode;
    GameState state;
    Half half;
    bool userAttacks;
    const char* caption;
  } cases[] = {
      {AppType::KVZ, GameMode::Match, GameState::Kickoff, Half::First, false, "First Half"},
      {AppType::KVZ, GameMode::Match, GameState::Kickoff, Half::Second, false, "Second Half"},
      {AppType::KVZ, GameMode::Match, GameState::Kickoff, Half::FirstExtra, false, "First Extra"},
      {AppType::KVZ, GameMode::Match, GameState::Kickoff, Half::SecondExtra, false, "Second Extra"},
      {AppType::KVZ, GameMode::Match, GameState::Halftime, Half::First, false, "Half Time"},
      {AppType::KVZ, GameMode::Match, GameState::Fulltime, Half::Second, false, "Full Time"},
      {AppType::KVZ, GameMode::Match, GameState::Penalties, Half::Second, false, "Penalties"},
      {AppType::KVZ, GameMode::Match, GameState::Foul, Half::First, false, ""},
      {AppType::QDN, GameMode::Penalties, GameState::Fulltime, Half::First, false, "Full Time"},
      {AppType::QDN, GameMode::Penalties, GameState::Kickoff, Half::First, false, "Penalties"},
      {AppType::QDN, GameMode::FreeKicks, GameState::Kickoff, Half::First, false, "Free Kicks"},
      {AppType::QDN, GameMode::AttackAndDefend, GameState::Kickoff, Half::First, true, "Attack"},
      {AppType::QDN, GameMode::AttackAndDefend, GameState::Kickoff, Half::First, false, "Defend"},
      {AppType::QDN, GameMode::Match, GameState::Halftime, Half::First, false, ""},
  };
  // Attack or Defend depends on whether the attacking team is the user's. Fixing the user to the
  // home side lets userAttacks pick the caption by choosing home or away as the attacker.
  Team::userTeam = Team::homeTeam;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    App::Initialize(c.edition, false, false);
    Game::SetMode(c.mode);
    system().attackingTeam = c.userAttacks ? Team::homeTeam : Team::awayTeam;
    EXPECT_EQ(UIInfo::StateCaption(c.state, c.half), c.caption);
  }
}

TEST_F(UIInfoTest, AStateCaptionShowsHeaderAndFooterWithoutScorerLines) {
  info().ShowState(GameState::Halftime, Half::First);
  EXPECT_EQ(info().footerText(), "Half Time");
  EXPECT_TRUE(info().header->object().activeSelf());
  EXPECT_TRUE(info().footer->object().activeSelf());
  EXPECT_FALSE(Active(&info(), "t1_scorer"));
  EXPECT_FALSE(Active(&info(), "t2_scorer"));
  EXPECT_EQ(TextOf(&info(), "score"), "0 - 0");
  // A state caption comes with a delay: still hidden after 0.4 s, showing after 0.6 s. The texts
  // and the header are already set before that, which is why they can be checked first.
  Seconds(0.4f);
  EXPECT_FALSE(info().isShowing());
  Seconds(0.2f);
  EXPECT_TRUE(info().isShowing());
}

TEST_F(UIInfoTest, TheScorersLineStandsOnTheSideOfHisOwnTeam) {
  struct Case {
    GoalAction action;
    bool creditedToHome;
    const char* side;
    const char* line;
    const char* footer;
  } cases[] = {
      {GoalAction::None, true, "t1_scorer", " 23'", "GOAL"},
      {GoalAction::Penalty, false, "t2_scorer", " 23' (P)", "GOAL"},
      {GoalAction::GoldenGoal, true, "t1_scorer", " 23' (GG)", "GOLDEN GOAL"},
      // An own goal is credited to the rivals; the line goes to the scorer's own side.
      {GoalAction::OwnGoal, true, "t2_scorer", " 23' (OG)", "OWN GOAL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Team* credited = c.creditedToHome ? Team::homeTeam : Team::awayTeam;
    // No scorer is passed, so the name part is empty and the expected line starts with the space
    // before the minute: " 23'" plus the mark of the action.
    info().ShowGoal(credited, nullptr, 23, c.action);
    Frames(1);
    EXPECT_TRUE(info().isShowing()) << "a goal's caption shows at once";
    EXPECT_FALSE(info().header->object().activeSelf());
    EXPECT_EQ(info().footerText(), c.footer);
    std::string other = std::string(c.side) == "t1_scorer" ? "t2_scorer" : "t1_scorer";
    EXPECT_TRUE(Active(&info(), c.side));
    EXPECT_FALSE(Active(&info(), other));
    EXPECT_EQ(TextOf(&info(), std::string(c.side) + "/name"), c.line);
  }
}

TEST_F(UIInfoTest, TheRadarGivesWayWhileACaptionShows) {
  ASSERT_NE(UIRadar::current, nullptr);
  // The radar must be wanted in the settings, or the last check could not tell a radar that came
  // back from one switched off.
  GameSettings::data->showRadar = true;
  info().ShowState(GameState::Kickoff, Half::Second);
  EXPECT_FALSE(UIRadar::current->isShown());
  Seconds(3);
  info().ShowGoal(Team::homeTeam, nullptr, 50, GoalAction::None);
  // The goal replaces the state caption after 3 s. The radar is checked 3 s into the goal's
  // caption, and again 7 s into it, when the caption has ended.
  Seconds(3);
  EXPECT_FALSE(UIRadar::current->isShown()) << "one caption replacing another keeps the radar hidden";
  Seconds(4);
  EXPECT_FALSE(info().isShowing());
  EXPECT_TRUE(UIRadar::current->isShown());
}
}  // namespace
