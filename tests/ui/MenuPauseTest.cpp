/*
 * Drives the pause screen of a match scene: a test kicks off, runs frames at a fixed step and
 * calls the screen's click handlers directly in place of pressing its buttons. A whistle changes
 * the game state first; the screen follows only after kBreakDelay, and at full time the result is
 * recorded in that same wait unless a choice is still open. Leaving the match takes a further wait
 * for the ad. The screen, the settings and the match are reached through statics, so the order in
 * which a test sets them and starts the game matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "match/MatchFixture.h"
#include "ads/AdManager.h"
#include "ads/MediationAd.h"
#include "app/App.h"
#include "footballers/PlayerLoader.h"
#include "footballers/player/Player.h"
#include "match/team/Team.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/MenuPause.h"
#include "support/FakeAdNetwork.h"
#include "ui/GridControl.h"
#include "ui/RowControl.h"
#include "ui/TabLineUps.h"
#include "ui/TabMatchStats.h"
#include "ui/TabMenu.h"
#include "ui/UI.h"

// The match scene with its pause screen: pausing, the breaks and the end of the match.
class MenuPauseTest : public MatchFixture {
 protected:
  void SetUp() override {
    // Set ahead of the base call, so that it is already in force while MatchFixture prepares the
    // scene.
    keepScreens = true;
    MatchFixture::SetUp();
  }
  // Starts the match and its clock without waiting for a kick. A failed ASSERT in here ends only
  // this helper; the calling test runs on.
  void Kickoff() {
    GameSettings::data->matchTime = 0;
    Game::Start(GameMode::Match);
    system().StartTime();
    ASSERT_TRUE(system().isGameContinue());
  }
  MenuPause& menu() { return *MenuPause::current; }
  std::string NextText() { return UI::FindText(menu().btnNext, "text")->text; }
  std::string Status() { return UI::FindText(menu().header1, "board/status")->text; }
  bool RunUntilState(GameState state, float seconds) {
    return RunUntil([&] { return system().IsState(state); }, seconds);
  }
  // Plays from the last minute of the half to its whistle.
  void PlayToWhistle(int minute, GameState state) {
    // Jumping to the last minute, 44 or 89, brings the whistle within the 60 seconds allowed
    // without playing the half through.
    system().SetMinutes(minute);
    ASSERT_TRUE(RunUntilState(state, 60));
  }
  // The division is cut to whole frames, and the extra frame makes up for the lost fraction.
  void Seconds(float s) { Frames(static_cast<int>(s / kStep) + 1); }
};

TEST_F(MenuPauseTest, PausingStopsTheClockAndResumingRunsItOnFromTheSameTime) {
  Kickoff();
  ASSERT_TRUE(MenuPause::current);
  Seconds(1);
  menu().Pause_Click();
  EXPECT_TRUE(Game::isPaused());
  EXPECT_TRUE(menu().isShowing());
  EXPECT_EQ(NextText(), "RESUME");
  EXPECT_EQ(Status(), "1ST HALF");
  EXPECT_FALSE(menu().gameCanvas->enabled()) << "the buttons over play hide behind the screen";
  // Read after the pause has begun, so that the same text serves both checks: equal after five
  // paused seconds, different once play runs on.
  std::string time = system().GetTime();
  Seconds(5);
  EXPECT_EQ(system().GetTime(), time) << "the clock stands while paused";
  menu().Next_Click();
  EXPECT_FALSE(Game::isPaused());
  EXPECT_FALSE(menu().isShowing());
  EXPECT_TRUE(menu().gameCanvas->enabled());
  Seconds(3);
  EXPECT_NE(system().GetTime(), time) << "play runs on";
  EXPECT_EQ(system().half, Half::First);
}

TEST_F(MenuPauseTest, HalfTimeWaitsOnTheScreenUntilTheSecondHalfIsStarted) {
  Kickoff();
  PlayToWhistle(44, GameState::Halftime);
  EXPECT_TRUE(menu().isHalfTime());
  EXPECT_FALSE(menu().btnPause->interactable) << "no pausing in the break";
  // The state has changed at the whistle already, but the screen opens only after the delay; the
  // 0.2 s takes the test just past it.
  Seconds(MenuPause::kBreakDelay + 0.2f);
  ASSERT_TRUE(menu().isShowing());
  EXPECT_EQ(Status(), "HALF TIME");
  EXPECT_EQ(NextText(), "RESUME");
  Seconds(20);
  EXPECT_EQ(system().half, Half::First) << "the second half waits for the player";
  menu().Next_Click();
  EXPECT_FALSE(menu().isShowing());
  EXPECT_TRUE(menu().btnPause->interactable);
  EXPECT_EQ(system().half, Half::Second);
  EXPECT_EQ(system().GetTime(), "45:00");
  EXPECT_FALSE(menu().isFullTime());
}

TEST_F(MenuPauseTest, FullTimeRecordsTheResultOnceAndNextLeavesTheMatch) {
  Game::match->isFriendlyMatch = false;  // a decided match: no choice dialog
  Kickoff();
  // One home goal decides the match and gives the "1 - 0" read from the board below.
  Game::match->stats1->goals.push_back(std::make_shared<GoalInfo>(0, 10, GoalAction::None));
  // Skips the first half: the second is started at once, so that only its last minute has to be
  // played.
  system().StartHalf(Half::Second);
  system().StartTime();
  PlayToWhistle(89, GameState::Fulltime);
  EXPECT_TRUE(menu().isFullTime());
  EXPECT_TRUE(system().isFullTime());
  EXPECT_FALSE(menu().isBookkeepingDone()) << "the bookkeeping waits for the break";
  Seconds(MenuPause::kBreakDelay + 0.2f);
  EXPECT_TRUE(menu().isBookkeepingDone());
  EXPECT_TRUE(Game::match->played);
  EXPECT_EQ(Game::match->mode, GameMode::Match);
  ASSERT_TRUE(menu().isShowing());
  EXPECT_EQ(Status(), "FULL TIME");
  EXPECT_EQ(NextText(), "NEXT");
  EXPECT_EQ(UI::FindText(menu().header1, "board/score")->text, "1 - 0");
  menu().Next_Click();
  EXPECT_FALSE(menu().hasLeft()) << "the loading screen and the ad come first";
  menu().Next_Click();  // a second press starts no second leaving
  // The press on Next only begins the leaving. The match is held until kExitAdDelay has run out,
  // and the half second more covers the leaving itself.
  Seconds(MenuPause::kExitAdDelay + 0.5f);
  EXPECT_TRUE(menu().hasLeft()) << "no ad answers on this machine: the match is left at once";
  EXPECT_FALSE(system().isActive);
}

TEST_F(MenuPauseTest, ALevelFriendlyOffersItsChoiceAndLeavingThenStillRecordsTheResult) {
  // No goal is scored, so the match ends level at 0 - 0 and the dialog opens together with the
  // screen.
  Kickoff();
  system().StartHalf(Half::Second);
  system().StartTime();
  PlayToWhistle(89, GameState::Fulltime);
  Seconds(MenuPause::kBreakDelay + 0.2f);
  ASSERT_TRUE(menu().isShowing());
  EXPECT_TRUE(menu().dialogMenu->enabled()) << "extra time, penalties or leave";
  // A decided match is recorded by this time; here the record waits, since extra time or penalties
  // may still follow.
  EXPECT_FALSE(menu().isBookkeepingDone());
  // Leaving from the quick menu while the choice waits.
  menu().ExitMatch();
  EXPECT_TRUE(menu().isBookkeepingDone()) << "the pending bookkeeping runs before the match is left";
  EXPECT_TRUE(Game::match->played);
  Seconds(MenuPause::kExitAdDelay + 0.5f);
  EXPECT_TRUE(menu().hasLeft());
}

TEST_F(MenuPauseTest, ALevelFriendlyTakenToExtraTimeKicksOffTheFirstExtraHalf) {
  Kickoff();
  system().StartHalf(Half::Second);
  system().StartTime();
  PlayToWhistle(89, GameState::Fulltime);
  Seconds(MenuPause::kBreakDelay + 0.2f);
  // Choosing extra time takes back the full-time state and closes both the dialog and the screen.
  // The clock goes on from 90:00, not from zero.
  menu().ExtraHalf_Click();
  EXPECT_FALSE(menu().isFullTime());
  EXPECT_FALSE(menu().isShowing());
  EXPECT_FALSE(menu().dialogMenu->enabled());
  EXPECT_EQ(system().half, Half::FirstExtra);
  EXPECT_EQ(system().GetTime(), "90:00");
}

// A friendly between two shipped teams with their footballers, kicked off as the scene opens.
class MenuPauseSquadsTest : public MenuPauseTest {
 protected:
  // Runs once before the first test of this suite, so the footballers' data is there before a
  // scene opens with them.
  static void SetUpTestSuite() { PlayerData::Initialize(); }
  // Takes the place of the parent's SetUp and does not call it, as the engine and the scene are
  // made here. The settings have to exist before the scene loads, and Game::match is emptied first
  // so that no match of an earlier test is carried into it.
  void SetUp() override {
    platform::Random::SeedForTests(5);
    GameSettings::Create();
    GameSettings::data->matchTime = 0;
    Game::match = nullptr;
    engine = MakeMatchEngine(kStep, kStep);
    // The loader is reached through a static, so one is added only when none is there.
    if (!PlayerLoader::current) (*engine)->Instantiate("PlayerLoader");
    (*engine)->scenes().LoadScene("_game");
    engine->Frames(2);
  }
  void TearDown() override {
    MatchFixture::TearDown();
    // A static, which would otherwise carry over into the tests that follow.
    User::isQuickGame = false;
  }
};

TEST_F(MenuPauseSquadsTest, TheStatisticsTabsShowTheMatchsFiguresFreshOnEveryOpening) {
  ASSERT_TRUE(system().isActive);
  Team& home = *Team::homeTeam;
  ASSERT_EQ(home.players.size(), 11u);
  home.stats->shots = 5;
  home.stats->corners = 2;
  home.players[3]->stats.tackles = 3;
  home.players[4]->stats.tackles = 1;
  Team::awayTeam->players[2]->stats.fouls = 2;
  menu().Pause_Click();
  auto* stats = dynamic_cast<TabMatchStats*>(menu().tabMenu->activeMenu);
  ASSERT_TRUE(stats) << "the pause screen opens on the team statistics";
  // Finds a figure by the title of its row, not by its index. A title that is missing comes back
  // as a text naming it, so the failed comparison tells which row was not there.
  auto value = [&](const std::string& title, const char* side) {
    for (RowControl* row : stats->statsGrid->rows)
      if (UI::FindText(row, "title")->text == title) return UI::FindText(row, side)->text;
    return std::string("no row ") + title;
  };
  EXPECT_EQ(value("TACKLES", "value1"), "4") << "summed over the side's footballers";
  EXPECT_EQ(value("CORNERS", "value1"), "2");
  EXPECT_EQ(value("FOULS", "value2"), "2");
  EXPECT_EQ(value("CARDS", "value1"), "0 / 0");
  EXPECT_EQ(stats->statsGrid->rows.size(), 10u);
  EXPECT_TRUE(menu().header1->object().activeSelf());
  EXPECT_FALSE(menu().header2->object().activeSelf());

  menu().tabMenu->ShowMenu(1);
  auto* lineUps = TabLineUps::current;
  ASSERT_TRUE(lineUps && lineUps->isShowing());
  EXPECT_EQ(lineUps->entries().size(), home.info->squad.size() + Team::awayTeam->info->squad.size());
  EXPECT_TRUE(menu().header2->object().activeSelf()) << "the line-ups show the compact board";

  menu().Next_Click();
  // Changed while the screen is closed: the next opening has to show 6 + 1 = 7 and not the 4 read
  // before.
  home.players[3]->stats.tackles = 6;
  menu().Pause_Click();
  EXPECT_EQ(menu().tabMenu->activeMenu, lineUps) << "a pause by the player reopens the tab last used";
  menu().tabMenu->ShowMenu(0);
  EXPECT_EQ(value("TACKLES", "value1"), "7") << "leaving the screen empties the pages; the next opening reloads";
}

// Leaving at full time on a phone with ads on, the interstitial shown but never reporting its end.
TEST_F(MenuPauseTest, LeavingWaitsForTheAdOnlySoLongAndLeavesOnce) {
  // The platform and the ad switch belong to App and outlive the test, so they are kept here and
  // put back at its end.
  const AppPlatform platform = App::platform();
  const bool adsActive = App::adsActive();
  App::Initialize(AppType::KVZ, true, false);
  App::SetPlatform(AppPlatform::Android);
  platform::SceneObject& ads = (*engine)->CreateObject("AdManager");
  AdManager& manager = ads.AddComponent<AdManager>();
  MediationAd& mediation = ads.AddComponent<MediationAd>();
  auto network = std::make_shared<FakeAdNetwork>();
  // The fake network is handed over before the next frame runs, and so before the manager is asked
  // to load an ad.
  mediation.SetNetwork(network);
  Frames(1);
  manager.LoadAd();
  network->Start();
  Seconds(1.1f);
  // The test keeps the delivered ad, to count how often it is shown and to choose when it closes.
  std::shared_ptr<FakeAd> ad = network->Deliver(AdType::Interstitial);
  Seconds(1.1f);

  Game::match->isFriendlyMatch = false;
  Kickoff();
  system().StartHalf(Half::Second);
  system().StartTime();
  PlayToWhistle(89, GameState::Fulltime);
  Seconds(MenuPause::kBreakDelay + 0.2f);
  menu().Next_Click();
  // By now the ad has been shown but has not answered, and the answer's own time limit has not run
  // out, so the match is still held.
  Seconds(MenuPause::kExitAdDelay + 0.2f);
  EXPECT_EQ(ad->shows, 1) << "the ad is shown before the match is left";
  EXPECT_FALSE(menu().hasLeft()) << "its answer is waited for";
  Seconds(MenuPause::kAdAnswerTimeout);
  EXPECT_TRUE(menu().hasLeft()) << "no answer came: the match is left all the same";
  ad->Close();  // the late answer leaves nothing a second time
  Frames(2);
  EXPECT_TRUE(menu().hasLeft());
  App::Initialize(AppType::KVZ, adsActive, false);
  App::SetPlatform(platform);
}
