/*
 * Checks the central referee and the two assistants in a running match. Starting play spawns them,
 * and the tests then either step frames and watch where they go, or call one of their methods and
 * look at the answer at once. Fouls are tried both straight on the referee and through the match
 * system, which also has to hold the restart until the card is done. The remaining tests cover
 * flag signals, the defence centre and the move out of a replay's picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "data/players/PlayerData.h"
#include "footballers/PlayerLoader.h"
#include "footballers/player/Player.h"
#include "match/GameSystem.h"
#include "match/MatchFixture.h"
#include "match/field/Goal.h"
#include "match/officials/Referee.h"
#include "match/officials/RefereeCreator.h"
#include "match/officials/RefereeMotor.h"
#include "match/team/Team.h"
#include "match/field/Pitch.h"
#include "foundation/geometry/VectorXZ.h"
#include "platform/Animator.h"
#include "platform/Transform.h"

using platform::Vector3;

namespace {

// The match scene as the game opens it on its own (a friendly of two shipped teams, the model
// loader with the officials' template), without the pause screen.
class RefereeTest : public MatchFixture {
 protected:
  static void SetUpTestSuite() { PlayerData::Initialize(); }
  // Replaces the base fixture's setup rather than adding to it, so the match is loaded once, with
  // the frame time and step of the fixture.
  void SetUp() override {
    engine = LoadShippedMatch(11, frameTime, kStep);
  }
  void TearDown() override {
    engine.reset();
    ForgetShippedMatch();
  }
  Referee* Central() { return system().referee; }
  Referee* Assistant(int side) { return goal(side).referee; }
};

TEST_F(RefereeTest, MatchStartSpawnsTheThreeOfficialsDressedAndRemovesTheMarkers) {
  StartPlay();
  ASSERT_EQ(system().referees.size(), 3u);
  ASSERT_NE(Central(), nullptr);
  EXPECT_TRUE(Central()->isCentral());
  for (int side : {1, 2}) {
    Referee* a = Assistant(side);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isSide());
    EXPECT_EQ(a->goal, &goal(side));
    EXPECT_NE(a->flag, nullptr);
    EXPECT_EQ(a->pipe, nullptr);
    EXPECT_GT(std::fabs(a->initialPoint.z), 30.0f) << "an assistant starts on a touchline";
    EXPECT_LT(a->minPoint.x, a->maxPoint.x);
  }
  EXPECT_EQ(Central()->flag, nullptr);
  EXPECT_NE(Central()->yellowCard, nullptr);
  EXPECT_TRUE(Central()->headRenderer) << "every official gets a face";
  EXPECT_EQ(Central()->bodyRenderer.sharedMaterial(0), RefereeCreator::kit());
  EXPECT_TRUE(RefereeCreator::creators().empty());
}

TEST_F(RefereeTest, OfficialsFollowPlayInsideTheirRunsAndAssistantsKeepToTheirLines) {
  StartPlay();
  // All three are put on positioning at once, so the assistants' limits can be checked from the
  // first frame.
  for (Referee* r : system().referees) r->SetMoveAction(MoveAction::Positioning);
  constexpr float kBackInRun = 6;
  float minX = 1e9f, maxX = -1e9f, lastStop = 0;
  for (int i = 0; i < 20 * 50; ++i) {
    Frames(1);
    for (int side : {1, 2}) {
      Referee* a = Assistant(side);
      EXPECT_NEAR(a->position().z, a->initialPoint.z, 0.5f);
      EXPECT_GE(a->position().x, a->minPoint.x - 1.0f);
      EXPECT_LE(a->position().x, a->maxPoint.x + 1.0f);
    }
    // At a corner, free kick or penalty he stands by the goal; in play he is back inside his run
    // a few seconds after the restart.
    float now = static_cast<float>(platform::Time::time());
    if (system().isGameStop()) lastStop = now;
    // The central referee's extremes are gathered only when the last stoppage is over six seconds
    // back. As lastStop begins at 0, the first six seconds of game time are left out too.
    if (now > lastStop + kBackInRun) {
      minX = std::min(minX, Central()->position().x);
      maxX = std::max(maxX, Central()->position().x);
    }
    // Stops at the first failure, which would otherwise be reported again on up to 1000 frames.
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_GE(minX, Central()->minPoint.x - 1.0f);
  EXPECT_LE(maxX, Central()->maxPoint.x + 1.0f);
  // He keeps up with play: near enough to see it, never on top of the ball.
  float toBall = VectorXZ::Distance(Central()->position(), ball().position());
  EXPECT_LT(toBall, 35.0f);
  EXPECT_LT(std::fabs(Central()->position().z), 34.0f) << "on the pitch";
}

TEST_F(RefereeTest, AFoulWithACardWhistlesWalksToThePlayerAndShowsTheCard) {
  StartPlay();
  Referee& r = *Central();
  Player* offender = system().team2->players[5];
  // The offender stands 25 m away, so the referee has ground to cover before he can show the card.
  offender->ResetPosition(r.position() + Vector3(25, 0, 0));
  r.OnFoul(offender, CardType::Yellow);
  EXPECT_TRUE(r.isCardAction);
  EXPECT_EQ(r.handSignal(), HandSignal::Whistle2);
  bool shown = false;
  float nearest = 1e9f;
  // The card is in the hand for part of the action, so it is looked for on each frame, and the
  // distance is taken just while it is active. The frame limit ends the loop if the action never
  // finishes.
  for (int i = 0; i < 15 * 50 && r.isCardAction; ++i) {
    Frames(1);
    if (r.yellowCard && r.yellowCard->activeSelf()) {
      shown = true;
      nearest = std::min(nearest, VectorXZ::Distance(r.position(), offender->position()));
    }
  }
  EXPECT_TRUE(shown);
  EXPECT_LE(nearest, Referee::kCardDistance + 0.5f);
  EXPECT_FALSE(r.isCardAction);
  EXPECT_EQ(r.moveAction(), MoveAction::Positioning);
}

// The match's own foul reaches the referee: he whistles, shows the card it decided, and the
// restart waits until he is done.
TEST_F(RefereeTest, AFoulGivenInTheMatchIsWhistledAndItsCardShownByTheReferee) {
  StartPlay();
  Referee& r = *Central();
  system().SetMinutes(50);
  Player* offender = system().team2->players[5];
  Player* victim = system().team1->players[5];
  CardType card = CardType::None;
  // A hard foul need not bring a card, so it is repeated up to 30 times until the offender has
  // one. Each round first asserts that no referee action is pending, so a foul without a card must
  // not hold up the match.
  for (int i = 0; i < 30 && card == CardType::None; ++i) {
    ASSERT_FALSE(system().refereeAction);
    system().CreateFoulEvent(offender, victim, FoulType::Hard);
    card = offender->stats.GetCardStatus();
    EXPECT_EQ(r.handSignal(), HandSignal::Whistle2) << "every foul is whistled";
  }
  ASSERT_NE(card, CardType::None);
  EXPECT_TRUE(r.isCardAction);
  EXPECT_TRUE(system().refereeAction) << "the restart waits for the card";
  bool shown = false;
  for (int i = 0; i < 15 * 50 && system().refereeAction; ++i) {
    Frames(1);
    // A status other than Yellow is looked for as the red card, and a card object that does not
    // exist counts as not shown.
    platform::SceneObject* held = card == CardType::Yellow ? r.yellowCard : r.redCard;
    shown = shown || (held && held->activeSelf());
  }
  EXPECT_TRUE(shown) << "he showed the card";
  EXPECT_FALSE(system().refereeAction);
}

// One row of the signal table: the restart, whether the assistant's own team takes it, and the
// hand and flag position expected. The taker matters: the two throw-in rows share a signal but
// change hands.
struct FlagCase {
  GameAction action;
  bool ownTeamTakes;
  Hand hand;
  FlagSignal signal;
};

TEST_F(RefereeTest, EachRestartRaisesItsFlagInTheRightHand) {
  StartPlay();
  Referee& a = *Assistant(1);
  const FlagCase cases[] = {
      {GameAction::Centre, false, Hand::Left, FlagSignal::Side2},
      {GameAction::Corner, false, Hand::Right, FlagSignal::Side1},
      {GameAction::Penalty, false, Hand::Right, FlagSignal::Middle1},
      {GameAction::Out, false, Hand::Right, FlagSignal::Middle2},
      {GameAction::ThrowIn, true, Hand::Left, FlagSignal::Side2},
      {GameAction::ThrowIn, false, Hand::Right, FlagSignal::Side2},
      {GameAction::Offside, false, Hand::Right, FlagSignal::Middle3},
      {GameAction::Freekick, true, Hand::Left, FlagSignal::Side3},
      {GameAction::Exit, false, Hand::None, FlagSignal::None},
  };
  for (const FlagCase& c : cases) {
    // Both outputs are reset for each row, so a signal from the row before cannot pass for the
    // answer to this one.
    Hand hand = Hand::None;
    FlagSignal signal = FlagSignal::None;
    Team* taker = c.ownTeamTakes ? a.team() : a.team()->rivalTeam;
    a.GetSignalInfo(c.action, taker, hand, signal);
    EXPECT_EQ(hand, c.hand) << ToString(c.action);
    EXPECT_EQ(signal, c.signal) << ToString(c.action);
  }
}

TEST_F(RefereeTest, BackLineCentreWithoutDefendersOrMidfieldersFallsBackToTheGoal) {
  StartPlay();
  Team& t = *system().team2;
  // The outfield players are switched off but stay in the team's list, so the centre has to leave
  // out inactive ones. Averaging nobody would divide by zero, hence the check for finite values
  // before the exact match with the goal's position.
  for (Player* p : t.players)
    if (!p->isGoalkeeper()) p->object().SetActive(false);
  Vector3 c = Central()->GetDefenceCenter(t);
  EXPECT_TRUE(std::isfinite(c.x) && std::isfinite(c.z));
  EXPECT_EQ(c, t.goal->position);
}

TEST_F(RefereeTest, AReplayTakesTheOfficialsOffThePictureAndBringsThemBack) {
  StartPlay();
  Referee& r = *Central();
  // The place and heading are set by hand so that the return can be compared with known values:
  // the replay moves him to the pitch's exit point, and stopping it must restore both.
  r.SetPosition({5, 0, -3});
  r.SetDirection({1, 0, 0});
  r.OnStartPlayback();
  EXPECT_LT(VectorXZ::Distance(r.position(), Game::pitch->exitPoint), 0.01f);
  r.OnStopPlayback();
  EXPECT_LT(VectorXZ::Distance(r.position(), {5, 0, -3}), 0.01f);
  EXPECT_GT(r.direction().x, 0.99f);
}

}  // namespace
