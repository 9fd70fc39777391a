/*
 * Puts the ball, the footballers' counts or the current stoppage into a chosen state by hand, runs
 * the match on and checks what the game system makes of it. The first fixture moves the ball
 * across a line between two frames and follows the stoppage until play resumes. The pop-up test
 * registers a recording HUD and compares the texts it collected. The last fixture rewrites the
 * fields of a stoppage that already exists, then applies the settings and looks at the aim marker.
 * The cases of a table share one match, so counters are compared with their value before the case
 * and the marker is hidden again each time.
 */
#include <gtest/gtest.h>

#include <functional>

#include "footballers/player/PlayerFixture.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/RecordingHud.h"
#include "match/ball/ShotInfo.h"
#include "match/field/Pitch.h"
#include "menus/SettingsPanel.h"
#include "platform/MeshRenderer.h"

using platform::Vector3;

namespace {

// The scene's match with bare footballers who stand still and are nobody's takers: a restart
// is placed and resumes by itself once its wait is over. The goal of side 2 stands at x = 52.5,
// facing -x, its right at +z.
class RestartTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    instead = [] {};
    system().StartTime();
    defenders = goal(2).team;
    attackers = defenders->rivalTeam;
  }
  // The ball leaves the pitch from inside, last touched by toucher (or nobody).
  void PlayOut(Vector3 inside, Vector3 out, Player* toucher) {
    // The frame run between the two placings lets the game see the ball inside first, so the
    // second frame finds it crossing from a known point. The toucher is set before either frame
    // runs, as the stoppage is judged by him.
    Place(inside);
    ball().shot->lastTouched = toucher;
    Frames(1);
    Place(out);
    Frames(1);
  }
  void Place(Vector3 p) {
    ball().ResetPosition(p);
    ball().SetPosition(p);  // at its height
    ball().SetState(BallState::Free);
  }

  Team* defenders = nullptr;
  Team* attackers = nullptr;
};

TEST_F(RestartTest, ABallOutOfPlayStopsPlayWhereTheLawsSayAndPlayGoesOn) {
  // The table is built before the two footballers are spawned, so it names the toucher by kind and
  // the loop turns that into a pointer, null for Nobody.
  enum class Toucher { Nobody, Defender, Attacker };
  struct Case {
    const char* what;
    Vector3 inside, out;
    Toucher toucher;
    GameAction action;
    bool defendersRestart;
    // Where play must restart, not where the ball was put: out at z = 36 restarts at z = 33.61.
    // Near the corner flag the ball leaves between x = 51.5 and 52.4, yet the throw is expected at
    // 50.61, held back from the corner.
    Vector3 spot;
  } cases[] = {
      {"over the touchline", {10, 0.11f, 33}, {10, 0.11f, 36}, Toucher::Defender, GameAction::ThrowIn, false,
       {10, 0, 33.61f}},
      {"over the touchline by the corner flag", {51.5f, 0.11f, -33}, {52.4f, 0.11f, -35.5f}, Toucher::Attacker,
       GameAction::ThrowIn, true, {50.61f, 0, -33.61f}},
      {"over the goal line off an attacker", {51, 0.11f, 20}, {54, 0.11f, 20}, Toucher::Attacker, GameAction::Out,
       true, {47, 0, 5}},
      {"over the goal line off a defender", {51, 0.11f, -20}, {54, 0.11f, -20}, Toucher::Defender,
       GameAction::Corner, false, {52, 0, -33.5f}},
      {"over the bar, where no zone is drawn", {51, 2.8f, 0.5f}, {53.5f, 2.9f, 0.5f}, Toucher::Nobody,
       GameAction::Out, true, {47, 0, 5}},
      {"far over the touchline, where no zone is drawn", {0, 0.11f, 33}, {0, 0.11f, 45}, Toucher::Attacker,
       GameAction::ThrowIn, true, {0, 0, 33.61f}},
  };
  Player& defender = Spawn(*defenders, {30, 0, 0});
  Player& attacker = Spawn(*attackers, {20, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Player* toucher = c.toucher == Toucher::Defender ? &defender : c.toucher == Toucher::Attacker ? &attacker : nullptr;
    // Corners add up over the cases, so the count is read before the ball goes out and may grow by
    // one only in the corner case.
    int corners = attackers->stats->corners;
    PlayOut(c.inside, c.out, toucher);
    ASSERT_TRUE(system().isGameStop());
    GameEvent& e = *system().lastEvent;
    EXPECT_EQ(e.action, c.action);
    EXPECT_EQ(e.useTeam, c.defendersRestart ? defenders : attackers);
    EXPECT_EQ(e.actionPlayer, toucher);
    EXPECT_LT(VectorXZ::Distance(e.ballPoint, c.spot), 0.02f) << e.ballPoint.x << " " << e.ballPoint.z;
    EXPECT_EQ(attackers->stats->corners, corners + (c.action == GameAction::Corner ? 1 : 0));
    ASSERT_TRUE(RunUntil([&] { return system().isGameContinue(); }, 8)) << "never a frozen match";
    EXPECT_TRUE(Game::pitch->gameArea.InArea(ball().position()));
    EXPECT_LT(VectorXZ::Distance(ball().position(), c.spot), 0.3f) << "from its spot";
    Frames(60);  // past a throw-in's grace
  }
}

// Possession is a side's share of the dribbling time: 30 of 30 + 10 seconds gives 75 and 25. The
// away text carries its percent sign in front. The fourth entry expected is possession again, so
// the test also covers the round starting over after shots.
TEST_F(RestartTest, StatisticsPopUpsShowTheSidesCountsDoneBeforeTried) {
  RecordingHud hud;
  system().AddHud(hud);
  system().timeActive = false;
  Player& h = Spawn(*system().team1, {0, 0, -30});
  Player& a = Spawn(*system().team2, {0, 0, 30});
  for (Player* p : {&h, &a}) {
    // Joining the team is what brings a footballer's counts into its sums, which the pop-ups and
    // the last checks read.
    p->team->AddPlayer(*p);
    p->object().SetActive(false);  // counted, never moving
  }
  h.stats.passes = 7, h.stats.passesComp = 5, h.stats.shots = 3, h.stats.onTarget = 2, h.stats.dribblingTime = 30;
  a.stats.passes = 2, a.stats.passesComp = 1, a.stats.shots = 1, a.stats.onTarget = 0, a.stats.dribblingTime = 10;
  ball().ResetPosition({3, 0.11f, 0});
  RecordingHud::Stats expected[] = {
      {"POSSESSION", "75%", "%25"}, {"PASSES", "5/7", "1/2"}, {"SHOTS", "2/3", "0/1"}, {"POSSESSION", "75%", "%25"}};
  // The limit comes to 281 s: 40, then 80 for each of the three pop-ups after the first, and one
  // to spare.
  ASSERT_TRUE(RunUntil([&] { return hud.stats.size() == 4; }, 40 + 3 * 80 + 1));
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(hud.stats[i].name, expected[i].name);
    EXPECT_EQ(hud.stats[i].home, expected[i].home);
    EXPECT_EQ(hud.stats[i].away, expected[i].away);
  }
  EXPECT_EQ(system().team1->stats->passesComp, 5) << "the sides' statistics are the footballers' sums";
  EXPECT_EQ(system().team2->stats->possession, 25);
  // The system was given a reference to a local, so it is taken off before the test body ends.
  system().RemoveHud(hud);
}

}  // namespace

namespace {

// The home side is the user's: its takers aim their set pieces.
class AimMarkerTest : public UserPlayerFixture {};

TEST_F(AimMarkerTest, SettingsAppliedAtANearSetPiecePutTheUsersAimMarkerBeforeTheBall) {
  Team& user = home();
  Team& rival = away();
  Goal& target = *rival.goal;
  Player& userTaker = Spawn(user, {0, 0, -20});
  Player& rivalTaker = Spawn(rival, {0, 0, 20});
  struct Case {
    const char* what;
    GameAction action;
    // Distance out from the goal line. The near free kick at 20 shows the marker and the far one
    // at 40 does not, so the limit lies between them.
    float fromGoalLine;
    bool userTakes;
    bool shown;
  } cases[] = {{"a user's corner", GameAction::Corner, 0.5f, true, true},
               {"a user's near free kick", GameAction::Freekick, 20, true, true},
               {"a user's far free kick", GameAction::Freekick, 40, true, false},
               {"the computer's corner", GameAction::Corner, 0.5f, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case left, so a marker from the corner can't pass for one shown by
    // this case.
    system().HideShotTarget();
    StopPlay();
    GameEvent& e = *system().lastEvent;
    e.action = c.action;
    e.useTeam = c.userTakes ? &user : &rival;
    e.otherTeam = c.userTakes ? &rival : &user;
    e.usePlayer = c.userTakes ? &userTaker : &rivalTaker;
    Goal& attacked = *e.otherTeam->goal;
    // Built from the goal of the side that does not take the kick, out along the goal's facing and
    // then 25 to the side. The near free kick is thus about 32 from the goal's centre and the far
    // one about 47.
    e.ballPoint = attacked.position + attacked.direction * c.fromGoalLine + Vector3(0, 0, 25);
    e.ballPoint.y = 0;
    SettingsPanel::ApplyToGame();
    EXPECT_EQ(system().shotTarget->enabled(), c.shown);
    if (c.shown) {
      EXPECT_EQ(&attacked, &target);
      // The marker belongs 12 in front of the ball, along the event's direction to the goal.
      EXPECT_LT(VectorXZ::Distance(system().GetShotTargetPosition(), e.ballPoint + e.goalDirection() * 12.0f), 1e-3f);
    }
  }
}

}  // namespace
