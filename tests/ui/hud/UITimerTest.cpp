/*
 * Checks which role each match timer takes per game mode, and how a timer's bar and seconds text
 * run down. A timer advances only when DoTime is called, by the length of a frame, so the tests
 * pair each DoTime with a frame and start from ResetTime.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/UIBoard.h"
#include "ui/UITimer.h"
#include "ui/hud/HudFixture.h"

namespace {
class UITimerTest : public HudFixture {
 protected:
  // A timer of the game's own look with a seconds text, made for the test.
  UITimer& TimerWithText() {
    UITimer* t = (*engine)->Instantiate("UITimerShootout", Game::system->timer1->transform().parent())
                     ->GetComponent<UITimer>();
    return *t;
  }
};

TEST_F(UITimerTest, EachTimerTakesTheRoleOfItsKindInTheMode) {
  Kickoff(GameMode::Match);
  ASSERT_NE(UITimer::current, nullptr);
  EXPECT_EQ(UITimer::current->timerType, TimerType::Normal);
  EXPECT_EQ(UIBoard::current->timer.get(), nullptr);
  // The shootout timer is gone only after a frame has run, so the check on timer2 waits for one.
  Frames(1);
  EXPECT_EQ(Game::system->timer2.get(), nullptr) << "the shootout timer has no role in a match";
}

TEST_F(UITimerTest, AnAttackAndDefendGameHandsTheShootoutTimerToTheBoard) {
  // Taken before the kickoff, so that the board can be shown to hold this very timer and not
  // another.
  UITimer* shootout = Game::system->timer2.get();
  ASSERT_NE(shootout, nullptr);
  Kickoff(GameMode::AttackAndDefend);
  EXPECT_EQ(UIBoard::current->timer.get(), shootout);
  EXPECT_EQ(UITimer::current->timerType, TimerType::Normal);
}

TEST_F(UITimerTest, TheBarCountsDownWholeSecondsAndReportsTheLimitUsedUp) {
  Kickoff();
  UITimer& timer = TimerWithText();
  ASSERT_NE(timer.time, nullptr);
  timer.ResetTime();
  std::vector<std::string> shown;
  // With frames of 0.02 s this is about 625 rounds, half a second more than the limit. The first
  // 590 calls add up to 11.8 s, so the end must not be reported there.
  for (int i = 0; i < static_cast<int>(12.5f / kStep); ++i) {
    timer.DoTime(12);
    if (shown.empty() || shown.back() != timer.time->text) shown.push_back(timer.time->text);
    if (i < 590) EXPECT_FALSE(timer.isFullTime());
    Frames(1);
  }
  std::vector<std::string> expected;
  for (int s = 12; s >= 0; --s) expected.push_back(std::to_string(s));
  EXPECT_EQ(shown, expected);
  EXPECT_TRUE(timer.isFullTime());
  EXPECT_FLOAT_EQ(timer.fill->fillAmount, 0);
  timer.ResetTime();
  EXPECT_FALSE(timer.isFullTime());
  EXPECT_FLOAT_EQ(timer.fill->fillAmount, 1);
}

TEST_F(UITimerTest, HalfSecondsRoundToTheEvenSecond) {
  struct Case {
    float limit;  // one frame of 0.02 s leaves half a second over
    const char* shown;
  } cases[] = {{2.52f, "2"}, {3.52f, "4"}, {0.52f, "0"}, {1.52f, "2"}};
  // 2.52 - 0.02 leaves 2.5, shown as "2", while 3.5 is shown as "4".
  Kickoff();
  UITimer& timer = TimerWithText();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    timer.ResetTime();
    timer.DoTime(c.limit);
    EXPECT_EQ(timer.time->text, c.shown);
  }
}

TEST_F(UITimerTest, APausedGameHoldsTheBar) {
  Kickoff();
  UITimer& timer = *UITimer::current;
  timer.ResetTime();
  timer.DoTime(10);
  float before = timer.fill->fillAmount;
  Game::Pause();
  // Fifty running frames would make one second and take a tenth off a bar of 10 s.
  for (int i = 0; i < 50; ++i) {
    Frames(1);
    timer.DoTime(10);
  }
  EXPECT_FLOAT_EQ(timer.fill->fillAmount, before);
  Game::Resume();
}

TEST_F(UITimerTest, ATimerWithoutItsBarOrTextCountsAndNeverReportsTheEnd) {
  Kickoff();
  platform::SceneObject& o = (*engine)->CreateObject("bare");
  auto& bare = o.AddComponent<UITimer>();
  Frames(1);
  bare.ResetTime();
  // The frames add up to 0.4 s, four times the limit of 0.1 s, yet the end is not reported.
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    bare.DoTime(0.1f);
  }
  bare.DoTime(0);
  EXPECT_FLOAT_EQ(bare.elapsedTime(), 0);
  EXPECT_FALSE(bare.isFullTime());
}
}  // namespace
