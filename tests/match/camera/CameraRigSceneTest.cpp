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

}  // namespace
