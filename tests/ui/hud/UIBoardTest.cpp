/*
 * Checks the match board: the delayed score, the clock, team colours, red cards, the sliding
 * extra-time box and the rows of shootout dots. The tests change the statistics of the global
 * teams and then call the board, which reads them anew; adding a goal or a kick alone changes
 * nothing on it. Score changes and slides need frames to run, while dots, card marks and tints can
 * be read straight after the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "footballers/ShootoutInfo.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "ui/hud/HudFixture.h"
#include "ui/UIBoard.h"

using platform::Color;

namespace {
// Grey is a dot without a kick, green a goal and red a miss.
const Color kGrey{0x7F / 255.0f, 0x7F / 255.0f, 0x7F / 255.0f, 1};
const Color kGreen{0, 1, 0, 1};
const Color kRed{1, 0, 0, 1};

class UIBoardTest : public HudFixture {
 protected:
  // Looks the board up at each call, so that after FreshBoard the tests work on the new board and
  // not on the scene's first one.
  UIBoard& board() { return *UIBoard::current; }
  std::string Shown() { return board().score1->text + "-" + board().score2->text; }
  // A shootout attempt of the side, numbered after those it already has.
  static void Kick(Team& side, bool goal) {
    auto info = std::make_shared<ShootoutInfo>();
    // Numbers start at 1: a side with two attempts gets number 3 next.
    info->id = static_cast<int>(side.stats->shootouts.size()) + 1;
    info->isGoal = goal;
    side.stats->shootouts.push_back(info);
  }
  // A board of the scene's kind made after kick-off, with rows of the given number of kicks.
  UIBoard& FreshBoard(int kicks) {
    (*engine)->Instantiate("UIBoard", board().transform().parent());
    // The number of kicks has to be set before OnGameStarted, which lays out the rows from it.
    Game::SetAttackCount(kicks);
    board().OnGameStarted();
    return board();
  }
  static std::vector<float> DotXs(const std::vector<platform::Image*>& dots) {
    std::vector<float> xs;
    for (platform::Image* dot : dots) xs.push_back(dot->GetComponent<platform::RectTransform>()->anchoredPosition().x);
    return xs;
  }
  static std::vector<Color> DotColors(const std::vector<platform::Image*>& dots) {
    std::vector<Color> colors;
    for (platform::Image* dot : dots) colors.push_back(dot->color);
    return colors;
  }
};

TEST_F(UIBoardTest, OnlyTheMatchBoardStaysInTheFullGame) {
  ASSERT_NE(UIBoard::current, nullptr);
  EXPECT_EQ(board().boardType, BoardType::Normal);
  EXPECT_FALSE(board().isExtraTimeShown());
  EXPECT_FALSE(board().isAggregateShown());
}

TEST_F(UIBoardTest, AGoalChangesTheNumbersASecondLater) {
  Kickoff();
  // Lets the first delayed score update pass, so that it cannot be mistaken for the one under
  // test.
  Seconds(1.1f);
  EXPECT_EQ(Shown(), "0-0");
  AddGoal(*Team::homeTeam);
  board().UpdateScore();
  Seconds(0.9f);
  EXPECT_EQ(Shown(), "0-0") << "the board changes a moment after the goal, not at once";
  Seconds(0.2f);
  EXPECT_EQ(Shown(), "1-0");
  // Two goals and a single update: the board counts the goals in the statistics, not the calls,
  // and goes from 0 to 2.
  AddGoal(*Team::awayTeam);
  AddGoal(*Team::awayTeam);
  board().UpdateScore();
  Seconds(1.1f);
  EXPECT_EQ(Shown(), "1-2");
}

TEST_F(UIBoardTest, TheClockFollowsTheMatchAndShowsTwoDigitSeconds) {
  Kickoff();
  system().StartTime();
  Seconds(3);
  EXPECT_EQ(board().time->text, system().GetTime());
  EXPECT_NE(board().time->text, "0:00");
  std::string shown = board().time->text;
  ASSERT_GE(shown.size(), 4u);
  // Counted from the end, so the minutes may have one digit or more: in "0:03" the colon is at 4 -
  // 3 = 1.
  EXPECT_EQ(shown[shown.size() - 3], ':');
}

TEST_F(UIBoardTest, KickOffTintsTheTeamsAndHidesTheCardMarksAndDots) {
  Kickoff();
  EXPECT_EQ(UI::FindImage(&board(), "t1_color1")->color, Team::homeTeam->color1());
  EXPECT_EQ(UI::FindImage(&board(), "t1_color2")->color, Team::homeTeam->color2());
  EXPECT_EQ(UI::FindImage(&board(), "t2_color1")->color, Team::awayTeam->color1());
  EXPECT_EQ(UI::FindImage(&board(), "t2_color2")->color, Team::awayTeam->color2());
  EXPECT_FALSE(Active(&board(), "t1_card"));
  EXPECT_FALSE(Active(&board(), "t2_card"));
  // The container holds the shootout rows and stays hidden until OnPenaltiesStarted.
  EXPECT_FALSE(Active(&board(), "container"));
}

TEST_F(UIBoardTest, ARedCardMarksTheSideOfTheSentOffPlayerAndStays) {
  Kickoff();
  board().ShowRedCard(*Team::awayTeam);
  // Five seconds without a further call show that the mark is not a notice that fades like a
  // banner.
  Seconds(5);
  EXPECT_FALSE(Active(&board(), "t1_card"));
  EXPECT_TRUE(Active(&board(), "t2_card"));
  board().ShowRedCard(*Team::homeTeam);
  EXPECT_TRUE(Active(&board(), "t1_card"));
}

TEST_F(UIBoardTest, TheExtraTimeBoxSlidesInWithTheMinutes) {
  struct Case {
    bool secondLeg;
    // Where the box's x starts and ends. Alone it slides from -62 to 12; with the aggregate shown
    // it starts at 12 and ends at 118.
    float from, to;
  } cases[] = {{false, -62, 12}, {true, 12, 118}};
  Kickoff();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secondLeg);
    // The aggregate has to be shown first, because it decides the ends of the slide that
    // ShowExtraTime starts.
    if (c.secondLeg) board().ShowAggregate();
    board().ShowExtraTime(3);
    EXPECT_TRUE(board().isExtraTimeShown());
    EXPECT_EQ(TextOf(board().extraTime, "time"), "+3'");
    auto* rt = board().extraTime->GetComponent<platform::RectTransform>();
    // After a single frame the box must lie strictly between both ends, which a jump to the end
    // would not do.
    Frames(1);
    EXPECT_GT(rt->anchoredPosition().x, c.from);
    EXPECT_LT(rt->anchoredPosition().x, c.to);
    Seconds(2);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, c.to);
    // Hides the box again, so that the next case starts without it.
    board().HideExtraTime();
    EXPECT_FALSE(board().isExtraTimeShown());
  }
}

TEST_F(UIBoardTest, TheDotsStandInACentredRowSpacedByTheirCount) {
  struct Case {
    int kicks;
    std::vector<float> xs;
  } cases[] = {{5, {-40, -20, 0, 20, 40}}, {3, {-30, 0, 30}}, {1, {0}}};
  Kickoff();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kicks);
    FreshBoard(c.kicks);
    EXPECT_EQ(DotXs(board().t1Points()), c.xs);
    EXPECT_EQ(DotXs(board().t2Points()), c.xs);
    for (size_t i = 0; i < board().t1Points().size(); ++i)
      EXPECT_EQ(board().t1Points()[i]->object().name(), "p" + std::to_string(i + 1));
  }
}

TEST_F(UIBoardTest, ShootoutDotsPaintEachKickAndStartAgainAfterARound) {
  Kickoff();  // five kicks a side in a match
  board().OnPenaltiesStarted();
  EXPECT_TRUE(Active(&board(), "container"));
  Team& home = *Team::homeTeam;
  Team& away = *Team::awayTeam;
  bool homeGoals[] = {true, false, true, true, false};
  for (bool goal : homeGoals) {
    // Runs before every kick and must leave the dots alone until both sides have finished the
    // round: before the away side's fifth kick it is five against four, and nothing is reset.
    board().CheckAndResetShootouts();
    Kick(home, goal);
    board().UpdateShootouts(home);
    board().CheckAndResetShootouts();
    Kick(away, true);
    board().UpdateShootouts(away);
  }
  EXPECT_EQ(DotColors(board().t1Points()), (std::vector<Color>{kGreen, kRed, kGreen, kGreen, kRed}));
  // Sudden death: both sides have five, the row turns grey and the sixth kick paints the first dot.
  board().CheckAndResetShootouts();
  EXPECT_EQ(DotColors(board().t2Points()), std::vector<Color>(5, kGrey));
  // Number 6 in a row of five falls on index (6 - 1) % 5 = 0. The first five kicks are still in
  // the statistics, but the update must not paint them again.
  Kick(home, true);
  board().UpdateShootouts(home);
  EXPECT_EQ(DotColors(board().t1Points()), (std::vector<Color>{kGreen, kGrey, kGrey, kGrey, kGrey}));
}

TEST_F(UIBoardTest, TheLineMarksTheNextKickOfTheAttackingSide) {
  Kickoff();
  Team& away = *Team::awayTeam;
  Kick(away, true);
  Kick(away, false);
  // UpdateStatus places the line on the attacking side's row, so the side has to be set before it.
  system().attackingTeam = &away;
  board().OnPenaltiesStarted();
  board().UpdateStatus();
  EXPECT_FALSE(Active(board().container, "t1/line"));
  ASSERT_TRUE(Active(board().container, "t2/line"));
  // With two kicks taken the next has index 2, and the row -40, -20, 0, 20, 40 has 0 there.
  float lineX = UI::FindRect(board().container, "t2/line")->anchoredPosition().x;
  EXPECT_FLOAT_EQ(lineX, 0) << "the third of five dots";
}

TEST_F(UIBoardTest, AnAttemptWithADamagedNumberStaysInsideTheRow) {
  Kickoff();
  FreshBoard(3);
  Team& home = *Team::homeTeam;
  // Numbers -4 and 0 lie below the first valid number, 1, and must not lead to an index outside
  // the row. Number 7 wraps to (7 - 1) % 3 = 0.
  for (int id : {-4, 0, 7}) {
    auto info = std::make_shared<ShootoutInfo>();
    info->id = id;
    info->isGoal = true;
    home.stats->shootouts.push_back(info);
  }
  // A null attempt has nothing to paint but still counts in the size of the list.
  home.stats->shootouts.push_back(nullptr);
  board().UpdateShootouts(home);
  board().UpdateStatus();
  // Only the seventh attempt paints a dot (the first of three); the count of four leaves two open.
  EXPECT_EQ(DotColors(board().t1Points()), (std::vector<Color>{kGreen, kGrey, kGrey}));
}
}  // namespace
