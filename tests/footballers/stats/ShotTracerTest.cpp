/*
 * Follows a kick from the moment its trace starts to the record it leaves in the kicker's
 * statistics. Starting a trace clears the previous one and judges the aim; the tests then write in
 * what the ball met, and completing the trace turns that into counts, a drawn end point and a
 * numbered shootout entry. Shots are completed by a direct call, while passes are completed by the
 * passer's own update once someone takes the ball. The same fixture serves a computer side and a
 * user side, since experience points depend on who controls the kicker's team.
 */
#include "footballers/ShotTracer.h"

#include <gtest/gtest.h>

#include <functional>

#include "footballers/player/KickData.h"
#include "footballers/player/PlayerFixture.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/ball/ShotInfo.h"
#include "match/replay/Recorder.h"

using platform::Vector3;

namespace {

// A home footballer kicks at the away goal; what the ball meets on the way is written into his
// tracer the way the ball's contact code writes it, and the trace is completed as his frame
// completes it. On Base the home side is the computer's or the user's.
template <class Base>
class TracerFixture : public Base {
 protected:
  // The base fixture has to be set up first, because the goals and teams used here come from it.
  // Its members are reached through this-> since Base is a template parameter and plain names
  // would not be looked up in it.
  void SetUp() override {
    Base::SetUp();
    this->instead = [] {};
    Goal& g = *this->home().rivalGoal();
    centre = g.position;
    // A unit vector from the goal into the pitch, so GoalPoint(...) + out * d is a spot d metres
    // in front of the goal line.
    out = VectorXZ::Normalize(g.penaltyPoint - g.position);
    shooter = &this->Spawn(this->home(), GoalPoint(0, 0) + out * 20.0f, PlayerAction::Dribbling, -out);
    this->Frames(1);
  }

  // A point on the away goal's line: across (z) and up from its centre.
  Vector3 GoalPoint(float across, float up) const { return {centre.x, up, centre.z + across}; }

  void Shoot(Vector3 target) { Shoot(*shooter, target); }
  // Takes the kicker as a parameter so that a rival can shoot as well. The ball and the trace are
  // started from the same kick data, and the trace is left active for the test to fill in.
  void Shoot(Player& kicker, Vector3 target) {
    this->GiveBall(kicker);
    auto kick = KickData::CreateShotData(&kicker, false, ShotType::Goal, target);
    this->ball().StartShot(*kick, 25, 3, Limb::Foot);
    kicker.tracer.Start(*kick);
  }

  // Places the ball at p, height included. The wide shots need this: they write no end point, so
  // the trace takes the height it draws from the ball.
  void BallAt(Vector3 p) {
    this->ball().ResetPosition(p);
    this->ball().SetHeight(p.y);
  }

  Player* shooter = nullptr;
  Vector3 centre{0};
  Vector3 out{0};
};

using ShotTracerTest = TracerFixture<PlayerFixture>;
using UserShotTracerTest = TracerFixture<UserPlayerFixture>;

TEST_F(ShotTracerTest, AShotIsOnGoalWithinFourMetresOfTheCentre) {
  struct Case {
    float across;
    bool onGoal;
    bool playback;
  } cases[] = {{0, true, true}, {3.7f, true, true}, {-3.9f, false, true}, {5.9f, false, true}, {6.1f, false, false}};
  for (const Case& c : cases) {
    Shoot(GoalPoint(c.across, 0));
    EXPECT_TRUE(shooter->tracer.isActive);
    EXPECT_TRUE(shooter->tracer.isGoalShot());
    EXPECT_EQ(shooter->tracer.onGoal, c.onGoal) << c.across;
    EXPECT_EQ(shooter->tracer.addPlayback, c.playback) << c.across;
    EXPECT_NEAR(shooter->tracer.goalPoint.z, centre.z + c.across, 0.05f) << c.across;
  }
}

// One shooter takes all the shots, so his totals run on from row to row and the order of the rows
// matters. A shot counts as on target through isSuccess, which a goal and a save set and a block,
// a miss or the post do not.
TEST_F(ShotTracerTest, AFinishedShotIsBookedAsItsOutcome) {
  Player& keeper = Spawn(away(), GoalPoint(0, 0) + out * 1.0f);
  keeper.tactics.mainPos = MainPos::GK;
  Player& defender = Spawn(away(), GoalPoint(0, 0) + out * 10.0f);
  struct Case {
    const char* name;
    float aim;  // across the goal
    std::function<void(ShotTracer&)> happened;
    Vector3 end;  // across, up: the drawn end point on the goal line
    bool onTarget;
    bool blocked;
    int defenderBlocks;
  } cases[] = {
      {"goal", 1,
       [&](ShotTracer& t) {
         t.isSuccess = t.isGoal = true;
         t.endPoint = GoalPoint(1, 1);
       },
       {1, 1, 0}, true, false, 0},
      {"saved high in the corner", 3.5f,
       [&](ShotTracer& t) {
         // The keeper touches the ball here, yet this is no block because the shot is also marked
         // a success. The end point is brought inside the goal frame for drawing: 3.8 across
         // becomes 3.5, and 2.5 up becomes 2.3.
         t.collidedPlayer = &keeper;
         t.collidedPoint = t.endPoint = GoalPoint(3.8f, 2.5f) + out * 0.5f;
         t.isCollided = t.isSuccess = true;
       },
       {3.5f, 2.3f, 0}, true, false, 0},
      {"wide, drawn outside the post", 1,
       [&](ShotTracer&) { BallAt(GoalPoint(1, 1)); }, {3.55f, 1, 0}, false, false, 0},
      {"wide to the other side", -1,
       [&](ShotTracer&) { BallAt(GoalPoint(-1, 1)); }, {-3.55f, 1, 0}, false, false, 0},
      {"blocked by a defender", 0.5f,
       [&](ShotTracer& t) {
         // The contact is 10 m in front of the goal, so it can't be drawn as it is. The end point
         // takes the aim's 0.5 across and the contact's 0.9 of height, and lies on the goal plane.
         t.collidedPlayer = &defender;
         t.collidedPoint = GoalPoint(0.2f, 0.9f) + out * 10.0f;
         t.isCollided = true;
       },
       {0.5f, 0.9f, 0}, false, true, 1},
      {"off the post", 3.7f,
       [&](ShotTracer& t) {
         // A touch of the post has its own flag and is neither a block nor on target. Its end
         // point is held further out than a save's, at 3.92 across and 2.72 up for a contact at
         // 4.2 and 2.9.
         t.isPostCollided = true;
         t.collidedPoint = GoalPoint(4.2f, 2.9f);
       },
       {3.92f, 2.72f, 0}, false, false, 0},
  };
  int shots = 0, onTarget = 0;
  for (const Case& c : cases) {
    // The defender's blocks also add up over the rows, so only the change made by this shot is
    // compared.
    int blocksBefore = defender.stats.blockeds;
    Shoot(GoalPoint(c.aim, 0));
    ShotTracer& t = shooter->tracer;
    c.happened(t);
    t.CompleteShotTrace();
    shots += 1;
    onTarget += c.onTarget ? 1 : 0;
    EXPECT_FALSE(t.isActive) << c.name;
    EXPECT_EQ(shooter->stats.shots, shots) << c.name;
    EXPECT_EQ(shooter->stats.onTarget, onTarget) << c.name;
    EXPECT_EQ(t.isBlocked, c.blocked) << c.name;
    EXPECT_EQ(defender.stats.blockeds - blocksBefore, c.defenderBlocks) << c.name;
    EXPECT_NEAR(t.endPoint.z, centre.z + c.end.x, 0.05f) << c.name;
    EXPECT_NEAR(t.endPoint.y, c.end.y, 0.01f) << c.name;
    if (c.blocked) {
      EXPECT_NEAR(t.endPoint.x, centre.x, 0.05f) << "drawn on the goal plane";
    }
    const ShootoutInfo& info = shooter->stats.shootouts.back();
    EXPECT_EQ(info.id, shots) << c.name;
    EXPECT_EQ(info.isSuccess, c.onTarget) << c.name;
    EXPECT_EQ(info.isBlocked, c.blocked) << c.name;
    // The record keeps the end point after it was adjusted for drawing, not the raw contact.
    EXPECT_EQ(info.targetPoint, t.endPoint) << c.name;
    EXPECT_EQ(info.side, home().side) << c.name;
  }
  EXPECT_EQ(keeper.stats.blockeds, 0) << "a save is no block";
}

// The counts in the table are running totals of the passer. An interception raises passes from 1
// to 2 and leaves passesComp at 1; a cross is counted under crosses only, so passes stays at 2. In
// the last row the totals don't move, because the kicker himself took the ball.
TEST_F(ShotTracerTest, APassIsCompletedWhenATeamMateTakesItAndPlayedWhenARivalDoes) {
  Player& mate = Spawn(home(), shooter->position() + Vector3(10, 0, 0));
  Player& rival = Spawn(away(), shooter->position() + Vector3(0, 0, 10));
  struct Case {
    const char* name;
    bool lobbedCross;
    Player* taker;
    int passes, passesComp, crosses, crossesComp;
  } cases[] = {
      {"completed pass", false, &mate, 1, 1, 0, 0},
      {"intercepted pass", false, &rival, 2, 1, 0, 0},
      {"completed cross", true, &mate, 2, 1, 1, 1},
      {"the kicker takes it back", false, nullptr, 2, 1, 1, 1},
  };
  // Only the passer's frame runs: it follows his trace before anything else.
  instead = [&] { shooter->DoUpdate(); };
  for (const Case& c : cases) {
    GiveBall(*shooter);
    auto kick = KickData::CreatePassData(shooter, c.lobbedCross, c.lobbedCross ? PassType::Cross : PassType::Normal,
                                         &mate, Vector3(0), 0);
    ball().StartPass(*kick, 8, c.lobbedCross ? 20 : 0, Limb::Foot);
    shooter->tracer.Start(*kick);
    // With nobody on the ball the trace has to stay open, however many frames pass here.
    Frames(3);
    EXPECT_TRUE(shooter->tracer.isActive) << c.name << ": the ball is still on its way";
    // A null taker in the table stands for the kicker.
    Player& taker = c.taker ? *c.taker : *shooter;
    ball().ResetPosition(taker.position() + taker.direction() * 0.5f + Vector3(0, 0.11f, 0));
    taker.OnTakeBall(BallState::Dribbling);
    // The touch alone does not close the trace; the passer's update in this frame finds the new
    // owner and completes it.
    Frames(1);
    PlayerMatchStats& s = shooter->stats;
    EXPECT_FALSE(shooter->tracer.isActive) << c.name;
    EXPECT_EQ(s.passes, c.passes) << c.name;
    EXPECT_EQ(s.passesComp, c.passesComp) << c.name;
    EXPECT_EQ(s.crosses, c.crosses) << c.name;
    EXPECT_EQ(s.crossesComp, c.crossesComp) << c.name;
  }
  EXPECT_EQ(shooter->stats.shootouts.size(), 3u) << "a dribbled-back pass is dropped unbooked";
  EXPECT_EQ(mate.stats.passes + rival.stats.passes, 0);
}

// Records are numbered for each footballer and not by a shared counter: after the shooter's two
// shots, the other man's first is still number 1.
TEST_F(ShotTracerTest, EveryFootballersFirstRecordIsNumberOne) {
  Player& other = Spawn(home(), shooter->position() + Vector3(5, 0, 0));
  for (int i = 0; i < 2; ++i) {
    Shoot(GoalPoint(0, 0));
    shooter->tracer.CompleteShotTrace();
  }
  GiveBall(other);
  auto kick = KickData::CreateShotData(&other, false, ShotType::Goal, GoalPoint(0, 0));
  other.tracer.Start(*kick);
  other.tracer.CompleteShotTrace();
  EXPECT_EQ(shooter->stats.shootouts.back().id, 2);
  EXPECT_EQ(other.stats.shootouts.back().id, 1);
  EXPECT_EQ(other.stats.shootouts.back().player, &other);
}

// Shots are counted when a trace is completed, not when it starts. Two shots are started here and
// neither is completed, so the count stays at 0 and no record is left.
TEST_F(ShotTracerTest, AStoppedTraceBooksNothingAndANewKickRestartsIt) {
  Shoot(GoalPoint(0, 0));
  // Leaves marks of a contact on the first trace, so that the second kick has something to clear.
  shooter->tracer.collidedPlayer = shooter;
  shooter->tracer.isCollided = true;
  Shoot(GoalPoint(1, 0));
  EXPECT_EQ(shooter->tracer.collidedPlayer, nullptr) << "the earlier kick is forgotten";
  EXPECT_FALSE(shooter->tracer.isCollided);
  shooter->tracer.Stop();
  EXPECT_FALSE(shooter->tracer.isActive);
  EXPECT_EQ(shooter->stats.shots, 0);
  EXPECT_TRUE(shooter->stats.shootouts.empty());
}

// A shot of the user's side on target that is not a goal earns him a shot's points; a shot in
// a match that is neither scored nor blocked and passes within 6 m of the goal's centre leaves
// a replay bookmark, whoever took it.
TEST_F(UserShotTracerTest, AShotEarnsItsPointsAndLeavesItsBookmark) {
  GameSettings::data->difficulty = Difficulty::Professional;  // a shot is worth 10 points
  // The rival shoots at the home goal.
  Goal& own = *home().goal;
  Vector3 ownOut = VectorXZ::Normalize(own.penaltyPoint - own.position);
  Player& rival = Spawn(away(), own.position + ownOut * 20.0f, PlayerAction::Dribbling, -ownOut);
  // Gives the target on the goal the kicker attacks: the away goal for the user's side, the home
  // goal for the rival.
  auto target = [&](bool user, float across, float up) {
    return user ? GoalPoint(across, up) : Vector3(own.position.x, up, own.position.z + across);
  };
  Player& keeper = Spawn(away(), GoalPoint(0, 0) + out * 1.0f);
  keeper.tactics.mainPos = MainPos::GK;
  const struct {
    const char* name;
    bool user;
    float aim;
    const char* outcome;  // "saved", "goal", "wide", "blocked"
    GameMode mode;
    int points;
    bool bookmark;
  } cases[] = {{"the user's shot saved", true, 1, "saved", GameMode::Match, 10, true},
               {"the user's goal", true, 1, "goal", GameMode::Match, 0, false},
               {"the rival's shot saved", false, 1, "saved", GameMode::Match, 0, true},
               {"the user's shot wide of the post", true, 5, "wide", GameMode::Match, 0, true},
               {"the user's shot far wide", true, 7, "wide", GameMode::Match, 0, false},
               {"the user's shot blocked", true, 1, "blocked", GameMode::Match, 0, false},
               {"the user's shot saved when attacking", true, 1, "saved", GameMode::AttackAndDefend, 10, true},
               {"the user's shot saved in a shootout game", true, 1, "saved", GameMode::Penalties, 10, false}};
  Recorder& recorder = *Game::recorder.get();
  for (const auto& c : cases) {
    // The mode decides about the bookmark but not about the points: a saved shot earns 10 in all
    // three modes, yet leaves no clip in Penalties.
    Game::SetMode(c.mode);
    // Clips and points pile up over the rows, so the list is emptied and the points are compared
    // with their value before the shot.
    recorder.playbackList.clear();
    int before = Game::xp.value();
    Player& kicker = c.user ? *shooter : rival;
    Shoot(kicker, target(c.user, c.aim, 0));
    ShotTracer& t = kicker.tracer;
    std::string outcome = c.outcome;
    if (outcome == "saved" || outcome == "goal") {
      t.isSuccess = true;
      t.isGoal = outcome == "goal";
      t.endPoint = target(c.user, c.aim, 1);
    } else if (outcome == "blocked") {
      // The man in the way is the keeper, but isSuccess stays false, so the shot earns nothing and
      // leaves no clip. The saved rows set isSuccess and name no player at all.
      t.collidedPlayer = &keeper;
      t.collidedPoint = GoalPoint(c.aim, 0.5f) + out * 8.0f;
      t.isCollided = true;
    } else {
      // The aim has already settled the bookmark: 5 m across is within the 6 m limit and 7 m is
      // not, though both shots miss.
      BallAt(target(c.user, c.aim, 1));
    }
    t.CompleteShotTrace();
    EXPECT_EQ(Game::xp.value() - before, c.points) << c.name;
    // Stops the test if the clip is missing, since the checks below read the first entry of the
    // list.
    ASSERT_EQ(recorder.playbackList.size(), c.bookmark ? 1u : 0u) << c.name;
    if (c.bookmark) {
      const PlaybackInfo& clip = recorder.playbackList[0];
      EXPECT_EQ(clip.actionPlayer, &kicker) << c.name;
      EXPECT_EQ(clip.assistPlayer, nullptr) << c.name;
      EXPECT_EQ(clip.result, PlaybackResult::None) << c.name;
      EXPECT_EQ(clip.action, PlaybackAction::Attempt) << c.name;
      EXPECT_EQ(clip.actionMinute, ball().shot->minute) << c.name;
    }
  }
  // The mode is shared by the whole program, so it is set back for the tests that run afterwards.
  Game::SetMode(GameMode::Match);
}

}  // namespace
