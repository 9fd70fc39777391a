#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/App.h"
#include "app/AppType.h"
#include "data/GameSettings.h"
#include "data/players/PlayerAttributes.h"
#include "data/players/PlayerData.h"
#include "data/players/PlayerPos.h"
#include "footballers/TouchControl.h"
#include "footballers/input/InputManager.h"
#include "footballers/input/VirtualButton.h"
#include "footballers/player/PlayerAI.h"
#include "footballers/player/PlayerFixture.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/Game.h"
#include "match/ball/Ball.h"
#include "match/ball/ShotInfo.h"
#include "match/field/Pitch.h"
#include "match/field/SideManager.h"
#include "platform/Input.h"
#include "platform/PointerDispatcher.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/Time.h"

using platform::Input;
using platform::KeyCode;
using platform::Vector3;

namespace {

// The user's side (home) attacks the goal at x = 52.5 with footballers placed by hand; the keys
// are pressed on the keyboard: J passes, K plays a through ball, L shoots, the space bar held
// with them lofts the kick.
class PlayerUserKickTest : public UserPlayerFixture {
 protected:
  void SetUp() override {
    UserPlayerFixture::SetUp();
    if (SideManager* sides = SideManager::current) {
      sides->DefineSide(home(), 1);
      sides->DefineSide(away(), 2);
    }
    for (Team* t : Team::teams) {
      t->players.clear();
      t->goalkeeper = nullptr;
    }
  }
  void TearDown() override {
    for (KeyCode k : {KeyCode::J, KeyCode::K, KeyCode::L, KeyCode::Space}) Input::PressKey(k, false);
    UserPlayerFixture::TearDown();
  }
  Player& Place(Team& team, Vector3 at, Vector3 facing = {1, 0, 0}) {
    Player& p = Spawn(team, at, PlayerAction::Positioning, facing);
    p.ai = &p.object().AddComponent<PlayerAI>();
    team.players.push_back(&p);
    p.tactics.fieldPos = FieldPos::CM;
    p.tactics.mainPos = PlayerPos::GetMainPos(FieldPos::CM);
    auto data = std::make_shared<PlayerData>();
    data->attributes = std::make_shared<PlayerAttributes>();
    data->attributes->finishing = 80;
    data->attributes->passing = 80;
    p._data = data;
    return p;
  }
  Player& Dribbler(Vector3 at) {
    Player& p = Place(home(), at);
    GiveBall(p);
    Frames(1);
    return p;
  }
  // Holds the key the given number of frames (with the space bar when lofted), lets go, and
  // plays until the kick has been prepared or half a second has passed.
  void Kick(Player& p, KeyCode key, int heldFrames, bool space = false) {
    Input::PressKey(KeyCode::Space, space);
    Input::PressKey(key, true);
    Frames(heldFrames);
    Input::PressKey(key, false);
    RunUntil([&] { return p.shotActive(); }, 0.5f);
    Input::PressKey(KeyCode::Space, false);
  }
  void Clear() {
    for (Player* s : spawned) s->object().SetActive(false);
    for (Team* t : Team::teams) t->players.clear();
  }
};

// The shot bar fills in 0.4 s; its strength sets the shot's speed and elevation.
TEST_F(PlayerUserKickTest, TheTimeTheShootKeyIsHeldSetsTheShotsPower) {
  struct Case {
    int frames;  // held, at 50 frames a second
    float strength;
  } cases[] = {{5, 0.25f}, {10, 0.5f}, {30, 1.0f}};
  const float frame = 0.02f / 0.4f;  // one frame more or less of the hold
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames);
    Clear();
    Player& p = Dribbler({38, 0, 0});
    Kick(p, KeyCode::L, c.frames);
    ASSERT_TRUE(p.shotActive());
    ASSERT_TRUE(p.shot() && p.shot()->isGoalShot()) << "12.5 m out, aimed at goal";
    EXPECT_NEAR(p.shotStrength(), c.strength, frame + 1e-4f);
    float s = p.shotStrength();
    EXPECT_NEAR(p.shotSpeed(), 16 + 9 * std::min(1.8f * s, 1.0f), 1e-3f);
    EXPECT_NEAR(p.shotAngle(), 20 * std::min(1.5f * s, 1.0f), 1e-3f);
    Frames(30);
  }
}

TEST_F(PlayerUserKickTest, TheSpaceBarHeldWithAKickKeyLoftsIt) {
  struct Case {
    const char* name;
    KeyCode key;
    bool space;
    bool pass;
  } cases[] = {{"pass", KeyCode::J, false, true},
               {"lofted pass", KeyCode::J, true, true},
               {"shot", KeyCode::L, false, false},
               {"lofted shot", KeyCode::L, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    Player& p = Dribbler({30, 0, 0});
    Place(home(), {42, 0, 4}, {-1, 0, 0});
    Kick(p, c.key, 8, c.space);
    ASSERT_TRUE(p.shotActive());
    EXPECT_EQ(p.isLobShot(), c.space);
    EXPECT_EQ(p.shot()->isLob, c.space);
    EXPECT_EQ(p.shot()->isPass(), c.pass);
    Frames(30);
  }
}

// Of two kick keys held together only the first of Pass, Through, Shoot counts.
TEST_F(PlayerUserKickTest, TwoKickKeysAtOnceMakeTheFirstInOrder) {
  Player& p = Dribbler({30, 0, 0});
  Place(home(), {42, 0, 4}, {-1, 0, 0});
  Input::PressKey(KeyCode::L, true);
  Input::PressKey(KeyCode::J, true);
  Frames(6);
  Input::PressKey(KeyCode::J, false);
  Input::PressKey(KeyCode::L, false);
  RunUntil([&] { return p.shotActive(); }, 0.5f);
  ASSERT_TRUE(p.shotActive());
  EXPECT_EQ(p.shotKey(), Key::Pass);
  EXPECT_TRUE(p.shot()->isPass());
}

// A through ball is played into the space ahead of the runner; a pass leads him only a little.
TEST_F(PlayerUserKickTest, AThroughBallLeadsTheRunnerFartherThanAPass) {
  struct Case {
    const char* name;
    KeyCode key;
    float minLead, maxLead;
  } cases[] = {{"pass", KeyCode::J, 2, 6}, {"through ball", KeyCode::K, 8, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    Player& p = Dribbler({-10, 0, 0});
    Player& runner = Place(home(), {2, 0, 6});
    Kick(p, c.key, 5);
    ASSERT_TRUE(p.shotActive());
    ASSERT_EQ(p.shot()->passPlayer, &runner);
    Vector3 target = p.shot()->shotTarget();
    float lead = VectorXZ::Distance(target, runner.position());
    EXPECT_GE(lead, c.minLead);
    EXPECT_LE(lead, c.maxLead);
    EXPECT_GT(target.x, runner.position().x + 2) << "ahead of him, toward the goal he attacks";
    Frames(30);
  }
}

// A key let go while the ball is still on its way makes a first-time kick once it arrives
// within 1.25 s; later, or with nobody to kick, nothing happens.
TEST_F(PlayerUserKickTest, AKeyLetGoBeforeTheBallArrivesKicksOnlyWithinItsWindow) {
  struct Case {
    const char* name;
    float wait;  // s from the release to the ball's arrival
    bool kicks;
  } cases[] = {{"arrives at once", 0.1f, true}, {"arrives late", 1.6f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    Player& holder = Dribbler({0, 0, 10});
    Player& p = Place(home(), {10, 0, 0});
    ball().SetState(BallState::Free);
    ball().ResetPosition({0, 0.11f, 25});
    ball().SetOwner(&holder);
    holder.object().SetActive(false);
    // He is the user's footballer going for the ball: the one the keys steer.
    home().players = {&p};
    p.action.action = PlayerAction::GoBall;
    Input::PressKey(KeyCode::L, true);
    Frames(4);
    Input::PressKey(KeyCode::L, false);
    Frames(2);
    Seconds(c.wait);
    ball().ResetPosition(p.position() + Vector3(0.7f, 0.11f, 0.3f));
    ball().SetState(BallState::Free);
    RunUntil([&] { return p.shotActive(); }, 0.3f);
    EXPECT_EQ(p.shotActive(), c.kicks);
    if (c.kicks) {
      float d = VectorXZ::Distance(ball().position(), p.position());
      EXPECT_LE(d, 1.0f + 1e-3f) << "the ball is pulled to his kicking reach";
      EXPECT_GE(d, 0.4f - 1e-3f);
    }
    Frames(30);
  }
}

}  // namespace

namespace {

// The set-piece marker follows the stick: at a penalty only across the goal, 0.3 m in front of
// its line and at most 5 m off the centre; elsewhere anywhere inside the pitch at 7 m/s.
TEST_F(PlayerUserKickTest, TheSetPieceMarkerFollowsTheStickWithinItsBounds) {
  struct Case {
    const char* name;
    GameAction action;
    Vector3 ball;
  } cases[] = {{"penalty", GameAction::Penalty, {41.5f, 0, 0}}, {"free kick", GameAction::Freekick, {20, 0, 20}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    Player& p = Dribbler(c.ball - Vector3(1, 0, 0));
    StopPlay();
    GameEvent& e = *system().lastEvent;
    e.action = c.action;
    e.ballPoint = c.ball;
    e.usePoint = c.ball - Vector3(1, 0, 0);
    e.runPoint = c.ball;
    const Vector3 start = c.action == GameAction::Penalty ? Vector3(52.5f, 0, 0) : c.ball + Vector3(10, 0, 0);
    system().SetShotTargetPosition(start);
    instead = [&] { p.MoveUserShotTarget(); };
    Input::PressKey(KeyCode::W, true);
    Frames(2);
    const Vector3 before = system().GetShotTargetPosition();
    Seconds(1);
    const Vector3 moved = system().GetShotTargetPosition();
    Seconds(3);
    const Vector3 after = system().GetShotTargetPosition();
    Input::PressKey(KeyCode::W, false);
    instead = nullptr;
    if (c.action == GameAction::Penalty) {
      EXPECT_NEAR(after.x, 52.5f - 0.3f, 1e-3f) << "in front of the line";
      EXPECT_NEAR(VectorXZ::Distance(moved, before), 4, 0.3f) << "4 m/s across";
      EXPECT_NEAR(std::fabs(after.z), 5, 1e-3f) << "held at the limit";
    } else {
      EXPECT_NEAR(VectorXZ::Distance(moved, before), 7, 0.3f) << "7 m/s";
      Vector3 inside = Game::pitch->gameArea.Clamp(after, -0.3f);
      EXPECT_LT(VectorXZ::Distance(inside, after), 1e-3f) << "kept inside the pitch";
      EXPECT_GT(std::fabs(after.z), 30) << "it went as far as the pitch allows";
    }
  }
}

}  // namespace

namespace {

// On a phone the shoot button is swiped while held: toward its "up" point the shot is lofted,
// toward its "right" point it curls; with curling left to the swipe an unswiped shot flies straight.
TEST_F(PlayerUserKickTest, ASwipeOnTheHeldShootButtonLoftsOrCurlsTheShot) {
  App::Initialize(AppType::KVZ, false, true);
  (*engine)->AddService(std::make_unique<platform::PointerDispatcher>());
  platform::Screen::Set(1280, 720, 96);
  GameSettings::data->controlMode = ControlMode::ManualTouch;
  GameSettings::data->curveShotMode = 1;
  InputManager::ApplyGameSettings(*GameSettings::data);
  InputManager::ShowButtons(true);
  Frames(1);
  VirtualButton* shoot = InputManager::GetKeyButton(Key::Shoot);
  ASSERT_NE(shoot, nullptr);
  platform::Vector2 centre(shoot->transform().position());
  struct Case {
    const char* name;
    const char* point;  // the action point the finger moves to, none for a plain hold
    bool lob, curve;
  } cases[] = {{"plain hold", nullptr, false, false}, {"swipe up", "up", true, false}, {"swipe right", "right", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    Player& p = Dribbler({33, 0, 0});
    platform::Vector2 end = centre;
    if (c.point) {
      platform::RectTransform* point = shoot->FindActionPoint(c.point);
      ASSERT_NE(point, nullptr);
      end = platform::Vector2(point->transform().TransformPoint(platform::Vector3(point->rect().center(), 0)));
      ASSERT_EQ(shoot->GetAction(end), c.point);
    }
    Input::TouchEvent(9, centre, true, false);
    Frames(1);
    for (int i = 0; i < 25; ++i) {
      Input::TouchEvent(9, i < 3 ? centre + (end - centre) * ((i + 1) / 3.0f) : end, false, false);
      Frames(1);
    }
    Input::TouchEvent(9, end, false, true);
    Frames(1);
    ASSERT_TRUE(RunUntil([&] { return p.shotActive(); }, 0.5f));
    EXPECT_EQ(p.isLobShot(), c.lob);
    EXPECT_EQ(p.isCurveShot(), c.curve);
    ASSERT_TRUE(p.shot()->isGoalShot());
    EXPECT_EQ(p.shot()->isLob, c.lob);
    ASSERT_TRUE(RunUntil([&] { return !p.shotActive() && ball().isFree() && ball().shot && ball().shot->owner == &p; }, 1));
    EXPECT_EQ(ball().isCurveMoving, c.curve) << "at " << ball().shot->shotSpeed << " m/s";
    Frames(30);
  }
}

// A tap on the pitch in play: near the goal from the shooting area a shot, elsewhere a pass to
// the team-mate nearest the tap, lofted over a rival in the way.
TEST_F(PlayerUserKickTest, ATapInPlayShootsNearTheGoalAndPassesElsewhere) {
  struct Case {
    const char* name;
    Vector3 at, tap;
    bool rivalInWay;
    bool goalShot, lob;
  } cases[] = {
      {"tap on the goal from the box", {40, 0, 0}, {53, 0, 1}, false, true, false},
      {"tap on the goal from far out", {5, 0, 0}, {53, 0, 1}, false, false, false},
      {"tap at a team-mate", {10, 0, 0}, {25, 0, 8}, false, false, false},
      {"tap at a team-mate beyond a rival", {10, 0, 0}, {25, 0, 8}, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    Player& p = Dribbler(c.at);
    Player& mate = Place(home(), c.tap + Vector3(0.5f, 0, 0.5f), {-1, 0, 0});
    if (c.rivalInWay) Place(away(), Geom::GetCenter(p.position(), c.tap), {-1, 0, 0});
    p.ShotByTouch(c.tap);
    ASSERT_TRUE(p.shotActive());
    EXPECT_EQ(p.shot()->isGoalShot(), c.goalShot);
    if (!c.goalShot) {
      EXPECT_EQ(p.shot()->passPlayer, &mate);
    }
    EXPECT_EQ(p.shot()->isLob, c.lob);
    Frames(30);
  }
}

}  // namespace

namespace {

// The user's free-kick taker signals ready on the spot and kicks on the key's release: at the
// marker when it is shown (at goal when it lies in the goal), else as in play.
TEST_F(PlayerUserKickTest, TheUsersSetPieceTakerKicksOnTheKey) {
  struct Case {
    const char* name;
    bool marker;
    KeyCode key;
    bool goalShot;
  } cases[] = {{"aimed at the goal with the marker", true, KeyCode::L, true},
               {"a pass without the marker", false, KeyCode::J, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    const Vector3 spot{26, 0, 0};
    Player& p = Dribbler(spot - Vector3(1, 0, 0));
    Player& mate = Place(home(), {36, 0, -8}, {-1, 0, 0});
    StopPlay();
    GameEvent& e = *system().lastEvent;
    e.action = GameAction::Freekick;
    e.useTeam = &home();
    e.usePlayer = &p;
    e.ballPoint = e.runPoint = e.reverseRunPoint = spot;
    e.usePoint = spot - Vector3(1, 0, 0);
    if (c.marker) system().SetShotTargetPosition({52.5f, 0, 1.5f});
    else system().HideShotTarget();
    instead = [&] { p.UserKick(); };
    Frames(3);
    ASSERT_TRUE(e.isPlayerReady) << "on the spot he signals ready";
    Input::PressKey(c.key, true);
    Frames(5);
    Input::PressKey(c.key, false);
    RunUntil([&] { return p.shotActive(); }, 0.5f);
    instead = nullptr;
    ASSERT_TRUE(p.shotActive());
    EXPECT_EQ(p.shot()->isGoalShot(), c.goalShot);
    if (!c.goalShot) {
      EXPECT_EQ(p.shot()->passPlayer, &mate);
    }
    system().HideShotTarget();
    system().ContinueGame();
    Frames(30);
  }
}

// A user who leaves his set piece alone: 12 s after he is ready the built-in taker kicks for
// him, not before.
TEST_F(PlayerUserKickTest, TheBuiltInTakerKicksForAUserWhoWaitsTwelveSeconds) {
  const Vector3 spot{26, 0, 0};
  Player& p = Place(home(), spot - Vector3(1, 0, 0));
  Place(home(), {36, 0, -8}, {-1, 0, 0});
  StopPlay();
  GameEvent& e = *system().lastEvent;
  e.action = GameAction::Freekick;
  e.useTeam = &home();
  e.otherTeam = &away();
  e.usePlayer = &p;
  e.ballPoint = e.runPoint = e.reverseRunPoint = spot;
  e.usePoint = spot - Vector3(1, 0, 0);
  ball().ResetPosition(spot + Vector3(0, 0.11f, 0));
  system().StartTime();
  ASSERT_TRUE(RunUntil([&] { return e.isPlayerReady; }, 3)) << "he walks up and signals ready";
  float ready = e.playerReadyTime;
  ASSERT_TRUE(RunUntil([&] { return system().isGameContinue(); }, 16));
  float now = static_cast<float>(platform::Time::time());
  EXPECT_GT(now - ready, 12) << "the user had his twelve seconds";
  ASSERT_TRUE(ball().shot);
  EXPECT_EQ(ball().shot->owner, &p) << "and the kick is still his";
}

// The user's presser at a rival's free kick walks where his stick points, but once the taker is
// ready never into the circle about the ball.
TEST_F(PlayerUserKickTest, TheUsersPresserKeepsOutOfTheSpotCircleOnceTheTakerIsReady) {
  for (bool ready : {true, false}) {
    SCOPED_TRACE(ready ? "taker ready" : "taker walking up");
    Clear();
    const Vector3 spot{10, 0, 0};
    Player& presser = Place(home(), spot - Vector3(14, 0, 0));
    Player& taker = Place(away(), spot + Vector3(1, 0, 0));
    home().press1Player = &presser;
    StopPlay();
    GameEvent& e = *system().lastEvent;
    e.action = GameAction::Freekick;
    e.useTeam = &away();
    e.otherTeam = &home();
    e.usePlayer = &taker;
    e.ballPoint = e.runPoint = e.reverseRunPoint = spot;
    e.usePoint = spot + Vector3(1, 0, 0);
    e.isPlayerReady = ready;
    system().SetSpotRadius(8);
    instead = [&] { presser.DoUpdate(); };
    Input::PressKey(KeyCode::D, true);
    Seconds(4);
    Input::PressKey(KeyCode::D, false);
    instead = nullptr;
    float d = VectorXZ::Distance(presser.position(), spot);
    if (ready) {
      EXPECT_GT(d, 7.5f) << "held at the circle";
      EXPECT_LT(d, 9.5f) << "but up to it";
    } else {
      EXPECT_LT(d, 6) << "free to walk in while the taker is not ready";
    }
  }
}

}  // namespace

namespace {

// Under touch control a click on the pitch (a tap) while the user's footballer dribbles puts the
// tap-to-aim marker there and he kicks toward it at once, here a pass to the team-mate beside
// the point; played with the keys, a click on the pitch does nothing.
TEST_F(PlayerUserKickTest, ATapOnThePitchUnderTouchControlShowsTheMarkerAndKicksThere) {
  struct Case {
    ControlMode mode;
    bool kicks;
  } cases[] = {{ControlMode::ManualTouch, true}, {ControlMode::Manual, false}};
  const platform::Vector2 at(900, 300);
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.mode));
    Clear();
    ASSERT_TRUE(TouchControl::current);
    TouchControl::current->Hide();
    GameSettings::data->controlMode = c.mode;
    Vector3 tap = Game::pitch->ScreenToWorldPoint(at, 0);
    Player& mate = Place(home(), tap + Vector3(2, 0, 0), {-1, 0, 0});
    Player& p = Dribbler(tap - Vector3(15, 0, 0));
    ASSERT_TRUE(p.isDribbling());
    Input::MoveMouse(at);
    Input::PressMouse(0, true);
    Frames(1);
    Input::PressMouse(0, false);
    EXPECT_EQ(TouchControl::current->isActive(), c.kicks);
    EXPECT_EQ(p.shotActive(), c.kicks);
    if (c.kicks) {
      EXPECT_EQ(p.shot()->passPlayer, &mate);
      EXPECT_NEAR(TouchControl::current->position.x, tap.x, 1) << "where the tap fell, the camera following play";
      EXPECT_TRUE(TouchControl::current->shotOk) << "the tap is used once";
    }
    Frames(30);
  }
  GameSettings::data->controlMode = ControlMode::Manual;
}

}  // namespace
