/*
 * Drives the camera controller on a bare rig with four child cameras and no match around it. The
 * settings and the camera mode together pick the active camera, and the tests read back which one
 * is enabled and where it stands. Most cameras move with the rig, so set pieces, replays and the
 * shooter drift are checked through the rig's position as well. Replay and offside views are
 * temporary: each is followed by the call that ends it, which must bring back the earlier state.
 */
#include "match/camera/CameraController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "data/GameSettings.h"
#include "match/Game.h"
#include "match/replay/GameRecData.h"
#include "platform/Camera.h"
#include "platform/Frustum.h"
#include "platform/MeshRenderer.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "support/TestEngine.h"

using platform::Camera;
using platform::Vector3;

namespace {

// A rig with its four cameras and nothing else of the match.
class CameraControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The settings and the game mode are shared static state, so they are set for every test and
    // do not depend on what another test chose.
    GameSettings::Create();
    GameSettings::data->cameraType = CameraType::Ball;
    Game::SetMode(GameMode::Match);
    platform::SceneObject& rig = t->CreateObject("CameraRig");
    for (const char* name : {"ballCam", "teleCam", "replayCam", "shooterCam"})
      t->CreateObject(name, &rig.transform()).AddComponent<Camera>();
    cam = &rig.AddComponent<CameraController>();
    cam->SetCamHeight(24);
  }

  platform::MeshRenderer& Box(Vector3 position, Vector3 scale) {
    platform::SceneObject& o = t->CreateObject("box");
    o.transform().SetPosition(position);
    o.transform().SetLocalScale(scale);
    auto& r = o.AddComponent<platform::MeshRenderer>();
    r.mesh = platform::Mesh::Cube();
    r.SetEnabled(false);
    return r;
  }
  // Tests against the ball camera whichever camera is active, using the box's bounds and not its
  // exact shape.
  bool Seen(platform::MeshRenderer* box) {
    return platform::Frustum::FromCamera(*cam->ballCam()).Intersects(box->bounds());
  }
  Vector3 Rig() const { return cam->transform().position(); }

  TestEngine t;
  CameraController* cam = nullptr;
};

TEST_F(CameraControllerTest, ExactlyTheModesCameraIsEnabled) {
  struct Case {
    CameraType type;
    ViewMode view;
    CamMode mode;
    // A pointer to the accessor, because the cameras belong to the rig that each test builds anew.
    Camera* (CameraController::*expected)() const;
  } cases[] = {
      {CameraType::Ball, ViewMode::D3, CamMode::Game, &CameraController::ballCam},
      {CameraType::Tele, ViewMode::D3, CamMode::Game, &CameraController::teleCam},
      {CameraType::Vertical, ViewMode::D3, CamMode::Game, &CameraController::teleCam},
      {CameraType::Tele, ViewMode::D2, CamMode::Game, &CameraController::ballCam},
      {CameraType::Tele, ViewMode::D3, CamMode::Replay, &CameraController::replayCam},
  };
  // The cases run on one controller without a reset, so each switch must also turn off the camera
  // of the case before.
  for (const Case& c : cases) {
    GameSettings::data->cameraType = c.type;
    GameSettings::data->viewMode = c.view;
    cam->SetMode(c.mode);
    Camera* expected = (cam->*c.expected)();
    EXPECT_EQ(cam->activeCam(), expected) << ToString(c.type) << " " << ToString(c.mode);
    for (Camera* other : {cam->ballCam(), cam->teleCam(), cam->replayCam(), cam->shooterCam()})
      EXPECT_EQ(other->enabled(), other == expected) << ToString(c.type) << " " << ToString(c.mode);
  }
}

TEST_F(CameraControllerTest, TheBallCameraStandsBehindAndAboveTheRig) {
  Camera* ball = cam->ballCam();
  EXPECT_FLOAT_EQ(ball->fieldOfView, 22);
  Vector3 offset = ball->transform().position() - Rig();
  EXPECT_NEAR(offset.y, 24, 1e-3f);
  // The camera stands twice as far back as it is high: 24 m up gives 48 m back.
  EXPECT_NEAR(offset.z, -48, 1e-3f);
  Vector3 toRig = glm::normalize(Rig() - ball->transform().position());
  // A dot product above 0.9999 means the view is within about 0.8° of the rig.
  EXPECT_GT(glm::dot(ball->transform().forward(), toRig), 0.9999f);
}

TEST_F(CameraControllerTest, KickoffResetRaisesTheRigAndClearsTheLookAhead) {
  cam->transform().SetPosition({20, 3, 5});
  cam->CentrePosition(true);
  // 8 up and 16 back has the same slope as the ball camera's 24 and 48, so the line of sight still
  // passes through the centre spot.
  EXPECT_EQ(Rig(), Vector3(0, 8, -16));
  EXPECT_EQ(cam->fwdDistance(), 0);
  EXPECT_EQ(cam->fwdDirection(), Vector3(0));
  cam->CentrePosition(false);
  EXPECT_NEAR(Rig().z, -0.1f, 1e-6f);
  GameSettings::data->viewMode = ViewMode::D2;
  cam->CentrePosition(true);
  EXPECT_EQ(Rig(), Vector3(0, 10, 0));
}

// A set piece near a boundary box: the rig is pushed back until the ball camera no longer sees
// it, and not at all along the axis whose box stays out of view.
TEST_F(CameraControllerTest, SetPiecePositionKeepsTheBoxesOutOfView) {
  cam->boxXP = &Box({70, 0, 0}, {1, 2, 40});
  // At z = 200 this box is far out of view, so nothing should push the rig along z.
  cam->boxZP = &Box({0, 0, 200}, {60, 2, 1});
  cam->SetCamPosition({55, 0, 7});
  EXPECT_FALSE(Seen(cam->boxXP));
  EXPECT_LT(Rig().x, 55);
  EXPECT_GT(Rig().x, 35);
  EXPECT_FLOAT_EQ(Rig().z, 7);
  // Each box slides along its own side with the rig: the x box takes the rig's z, and the z box
  // takes the x that is left after the push.
  EXPECT_FLOAT_EQ(cam->boxXP->transform().position().z, 7);
  EXPECT_FLOAT_EQ(cam->boxZP->transform().position().x, Rig().x);
  // One step less and the box would be in view: the push stops as soon as it can.
  cam->transform().SetPosition(Rig() + Vector3(0.1f, 0, 0));
  EXPECT_TRUE(Seen(cam->boxXP));
}

TEST_F(CameraControllerTest, TeleCameraPansAtMostTwelveDegreesUnlessVertical) {
  struct Case {
    CameraType type;
    float x;
    float maxYaw;
  } cases[] = {{CameraType::Tele, 50, 12}, {CameraType::Tele, -50, 12}, {CameraType::Vertical, 50, 0}};
  for (const Case& c : cases) {
    GameSettings::data->cameraType = c.type;
    cam->SetTeleCamPosition({c.x, 0, 0});
    platform::Transform& tele = cam->teleCam()->transform();
    // Brings the angle from 0..360 into -180..180: 348 + 180 = 528, less 360 is 168, less 180 is
    // -12.
    float yaw = std::fmod(tele.eulerAngles().y + 180.0f, 360.0f) - 180.0f;
    EXPECT_NEAR(std::fabs(yaw), c.maxYaw, 0.05f) << ToString(c.type) << " " << c.x;
    // The tele camera itself also stops short of the play at x = 50, with a wider limit when it is
    // vertical and cannot pan.
    EXPECT_LE(std::fabs(tele.position().x), c.type == CameraType::Tele ? 30 : 44);
  }
}

TEST_F(CameraControllerTest, TeleCameraRisesAndMovesInAsPlayGoesToTheFarSide) {
  GameSettings::data->cameraType = CameraType::Tele;
  float h = GameSettings::data->GetCameraHeight();
  // 100 m lies beyond the target limit on both sides, so the two calls show the extremes of height
  // and depth.
  cam->SetTeleCamPosition({0, 0, -100});
  Vector3 nearSide = cam->teleCam()->transform().position();
  EXPECT_FLOAT_EQ(cam->teleCamTarget().z, -cam->teleCamMaxTargetDistance);
  EXPECT_NEAR(nearSide.y, h - cam->teleCamHeightRange, 1e-4f);
  cam->SetTeleCamPosition({0, 0, 100});
  Vector3 farSide = cam->teleCam()->transform().position();
  EXPECT_NEAR(farSide.y, h, 1e-4f);
  // The camera's own travel from one extreme to the other is the full move distance, however far
  // the play went.
  EXPECT_NEAR(farSide.z - nearSide.z, cam->teleCamMaxMoveDistance, 1e-4f);
  EXPECT_FLOAT_EQ(cam->teleCam()->fieldOfView, cam->teleCamFov);
}

TEST_F(CameraControllerTest, SuccessiveReplaysAlternateSidesAndTheRigReturns) {
  cam->transform().SetPosition({12, 0, -3});
  GameRecData data;
  data.camPosition = {-20, 0, 10};
  cam->OnStartPlayback(data);
  EXPECT_EQ(cam->activeCam(), cam->replayCam());
  EXPECT_EQ(Rig(), data.camPosition);
  float first = cam->replayCam()->transform().localPosition().z;
  cam->OnResumePlayback(data);
  float second = cam->replayCam()->transform().localPosition().z;
  // A negative product means that the two replays look from opposite sides; the next check makes
  // the distance equal.
  EXPECT_LT(first * second, 0);
  EXPECT_NEAR(std::fabs(first), std::fabs(second), 1e-4f);
  cam->OnStopPlayback();
  // The position from before the first replay comes back, so resuming must not overwrite what the
  // start has saved.
  EXPECT_EQ(Rig(), Vector3(12, 0, -3));
  EXPECT_EQ(cam->activeCam(), cam->ballCam());
}

TEST_F(CameraControllerTest, OffsideViewShowsTheReplayCameraOverTheActiveOne) {
  cam->ShowOffsideCam({10, 0, 5});
  // The active camera stays the same and is only switched off, which is how leaving the view knows
  // what to enable again.
  EXPECT_EQ(cam->activeCam(), cam->ballCam());
  EXPECT_FALSE(cam->ballCam()->enabled());
  EXPECT_TRUE(cam->replayCam()->enabled());
  // 15 m above the given point and 25 m behind it, at the same x.
  EXPECT_EQ(cam->replayCam()->transform().position(), Vector3(10, 15, -20));
  cam->ExitOffsideCam();
  EXPECT_TRUE(cam->ballCam()->enabled());
  EXPECT_FALSE(cam->replayCam()->enabled());
}

TEST_F(CameraControllerTest, ShooterDriftGlidesTowardsItsTargetAndNarrowsTheView) {
  // One frame has to pass first, so that deltaTime has a value for the expected distances.
  t.Frames(1);
  float dt = platform::Time::deltaTime();
  cam->transform().SetPosition({0, 0, 0});
  cam->shooterCam()->fieldOfView = 22.1f;
  cam->DefineMoveTarget({0, 0, 10}, 2);
  cam->OnCameraMoving();
  // One call covers the fraction speed × dt of the way left: with a dt of 0.02 s, 10 × 2 × 0.02 =
  // 0.4 m.
  EXPECT_NEAR(Rig().z, 10 * 2 * dt, 1e-4f);
  // The view narrows by 2.5 per second down to 22: with a dt of 0.02 s, 22.1 becomes 22.05, and a
  // dt above 0.04 s would meet the floor.
  EXPECT_FLOAT_EQ(cam->shooterCam()->fieldOfView, std::max(22.0f, 22.1f - 2.5f * dt));
  // Only 5 mm away, which counts as arrived, so the rig must not move at all.
  cam->DefineMoveTarget(Rig() + Vector3(0.005f, 0, 0), 2);
  Vector3 before = Rig();
  cam->OnCameraMoving();
  EXPECT_EQ(Rig(), before);
}

}  // namespace
