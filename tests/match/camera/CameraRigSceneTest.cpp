#include <gtest/gtest.h>

#include "match/MatchFixture.h"
#include "match/camera/CameraController.h"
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
