#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "match/MatchFixture.h"
#include "match/camera/CameraController.h"
#include "match/replay/Recorder.h"
#include "match/team/Team.h"
#include "platform/Camera.h"
#include "platform/Frustum.h"
#include "platform/MeshRenderer.h"

using platform::Vector3;

namespace {

class CameraRigScene : public MatchFixture {};

// The authored boxes leave the whole pitch reachable along each axis: at the centre spot none
// is in view, and at each set-piece spot the rig stays within a few metres of it.
TEST_F(CameraRigScene, AuthoredBoxesFrameThePitchInBothViews) {
  CameraController& cam = *Game::cam.get();
  ASSERT_NE(cam.teleCam(), nullptr);
  ASSERT_NE(cam.replayCam(), nullptr);
  ASSERT_NE(cam.shooterCam(), nullptr);
  for (ViewMode view : {ViewMode::D3, ViewMode::D2}) {
    GameSettings::data->viewMode = view;
    GameSettings::data->cameraType = CameraType::Ball;
    cam.ApplyGameSettings(*GameSettings::data);
    for (platform::MeshRenderer* box : {cam.boxXP, cam.boxXN, cam.boxZP, cam.boxZN}) {
      ASSERT_NE(box, nullptr) << ToString(view);
      EXPECT_FALSE(box->enabled());
    }
    struct Spot {
      Vector3 at;
      float slack;
    } spots[] = {{{0, 0, 0}, 0.01f}, {{41.5f, 0, 0}, 0.01f}, {{-41.5f, 0, 0}, 0.01f}, {{52.5f, 0, 34}, 12}, {{-52.5f, 0, -34}, 12}};
    for (const Spot& s : spots) {
      cam.SetCamPosition(s.at);
      Vector3 rig = cam.transform().position();
      EXPECT_NEAR(rig.x, s.at.x, s.slack) << ToString(view) << " " << s.at.x;
      EXPECT_NEAR(rig.z, s.at.z, s.slack) << ToString(view) << " " << s.at.z;
      platform::Frustum seen = platform::Frustum::FromCamera(*cam.ballCam());
      for (platform::MeshRenderer* box : {cam.boxXP, cam.boxXN, cam.boxZP, cam.boxZN})
        EXPECT_FALSE(seen.Intersects(box->bounds())) << ToString(view) << " " << s.at.x;
    }
  }
}


// With play at the centre spot the tele camera shows the match as a broadcast does: it looks
// down at a shallow angle from above the near stand, the far touchline sits below the top of
// the picture and the far stand's crowd rises above it. Too steep a view shows grass alone.
TEST_F(CameraRigScene, TheTeleCameraShowsTheFarStandAbovePlay) {
  GameSettings::data->cameraType = CameraType::Tele;
  CameraController& cam = *Game::cam.get();
  cam.ApplyGameSettings(*GameSettings::data);
  StartPlay();
  ball().ResetPosition({0, 0.11f, 0});
  ball().SetState(BallState::Free);
  Frames(static_cast<int>(4 / kStep));
  platform::Camera& tele = *cam.activeCam();
  ASSERT_EQ(&tele, cam.teleCam());
  float down = glm::degrees(std::asin(-tele.transform().forward().y));
  EXPECT_GT(down, 10);
  EXPECT_LT(down, 26);
  // Viewport y runs from 0 at the bottom to 1 at the top.
  struct Point {
    const char* what;
    Vector3 at;
    float lowest, highest;
  } points[] = {{"the ball", {0, 0.11f, 0}, 0.3f, 0.7f},
                {"the far touchline", {0, 0, 34}, 0.6f, 0.85f},
                {"the far stand's crowd", {0, 7, 54}, 0.85f, 1.0f},
                {"the near half", {0, 0, -20}, 0.02f, 0.45f}};
  for (const Point& p : points) {
    Vector3 seen = tele.WorldToViewportPoint(p.at);
    EXPECT_GT(seen.z, 0) << p.what;
    EXPECT_GT(seen.y, p.lowest) << p.what;
    EXPECT_LT(seen.y, p.highest) << p.what;
  }
}


// After a goal the stoppage is the other side's kick-off, aimed at the scorers' own goal: a
// replay of the goal is filmed from the clip's ball spot and attacking direction, not from it.
TEST_F(CameraRigScene, AReplayIsFilmedFromItsOwnClipNotFromTheLastStoppage) {
  StartPlay();
  Frames(30);
  Recorder& recorder = *Game::recorder.get();
  CameraController& cam = *Game::cam.get();
  auto kickoff = std::make_shared<GameEvent>();
  kickoff->state = GameState::Goal;
  kickoff->action = GameAction::Centre;
  for (Team* t : Team::teams)
    if (t->goal == &goal(1)) kickoff->otherTeam = t;
  ASSERT_NE(kickoff->otherTeam, nullptr);
  system().lastEvent = kickoff;
  system().activeGoal = &goal(1);
  ASSERT_LT(kickoff->goalDirection().x, -0.99f);
  PlaybackInfo clip;
  clip.recordTime = recorder.recordTime() - 0.2f;
  clip.startDuration = 0.3f;
  clip.endDuration = 0.1f;
  clip.ballPoint = goal(2).penaltyPoint;
  clip.attackDirection = {1, 0, 0};
  struct Case {
    GameMode mode;
    float lookAhead;    // shootout modes: how far past the spot the camera looks
    float minBehind;    // shootout modes: how far behind the spot it stands at the least
  } cases[] = {{GameMode::Match, 0, 0}, {GameMode::AttackAndDefend, 0, 0}, {GameMode::Penalties, 5, 18.7f},
               {GameMode::FreeKicks, 10, 9.9f}};
  for (const Case& c : cases) {
    Game::SetMode(c.mode);
    recorder.StartPlayback(clip, false);
    ASSERT_TRUE(recorder.isPlayback());
    platform::Transform& replay = cam.replayCam()->transform();
    if (c.lookAhead == 0) {
      Vector3 local = replay.localPosition();
      EXPECT_NEAR(local.x, -16, 1e-3f) << ToString(c.mode);
      EXPECT_NEAR(local.y, 15, 1e-3f) << ToString(c.mode);
      EXPECT_NEAR(std::fabs(local.z), 18, 1e-3f) << ToString(c.mode);
    } else {
      Vector3 eye = replay.position(), p = clip.ballPoint;
      EXPECT_LT(eye.x - p.x, -c.minBehind) << ToString(c.mode);
      EXPECT_NEAR(eye.y, p.y + 8, 1e-3f) << ToString(c.mode);
      Vector3 aim = platform::Vectors::Normalized(p + clip.attackDirection * c.lookAhead - eye);
      EXPECT_GT(glm::dot(replay.forward(), aim), 0.9999f) << ToString(c.mode);
    }
    recorder.CancelPlayback();
  }
}

// The rig with the scene's own cameras and boxes, under each camera type the settings offer.
class CameraTypeFollow : public MatchFixture, public ::testing::WithParamInterface<CameraType> {};

// Whatever camera shows the match, the rig follows a ball resting anywhere on the pitch (the
// boundary boxes stay clear of the whole pitch) and the active camera has it in view.
TEST_P(CameraTypeFollow, TheRigFramesABallRestingAnywhereOnThePitch) {
  GameSettings::data->cameraType = GetParam();
  CameraController& cam = *Game::cam.get();
  cam.ApplyGameSettings(*GameSettings::data);
  StartPlay();
  const Vector3 spots[] = {{50, 0.11f, 0},   {-50, 0.11f, 0},   {40, 0.11f, 28}, {-40, 0.11f, -28},
                           {20, 0.11f, 30},  {-20, 0.11f, -30}, {0, 0.11f, 0}};
  for (Vector3 spot : spots) {
    ball().ResetPosition(spot);
    ball().SetState(BallState::Free);
    Frames(static_cast<int>(4 / kStep));
    Vector3 rig = cam.transform().position();
    EXPECT_NEAR(rig.x, spot.x, 0.5f) << spot.x << " " << spot.z;
    EXPECT_NEAR(rig.z, spot.z, 0.5f) << spot.x << " " << spot.z;
    Vector3 seen = cam.activeCam()->WorldToViewportPoint(ball().position());
    EXPECT_GT(seen.z, 0) << spot.x << " " << spot.z;
    EXPECT_TRUE(seen.x > 0.05f && seen.x < 0.95f && seen.y > 0.05f && seen.y < 0.95f)
        << spot.x << " " << spot.z << ": at " << seen.x << ", " << seen.y;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCameraType, CameraTypeFollow,
                         ::testing::Values(CameraType::Ball, CameraType::Tele, CameraType::Vertical),
                         [](const ::testing::TestParamInfo<CameraType>& info) { return ToString(info.param); });

}  // namespace
