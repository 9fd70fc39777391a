#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class Camera;
}
class Ball;
class GameSystem;

// The match camera rig: registers as Game::cam, follows the ball over the pitch with a short
// look-ahead in the attacking direction, carries the ball camera ("ballCam") that draws the
// match, and each frame drives the footballers' level of detail and culling from it.
class CameraController : public platform::Component {
 public:
  float moveSpeed = 2;  // the rig's follow rate, per second

  platform::Camera* activeCam() const { return _activeCam; }
  Ball* ball() const;
  GameSystem* system() const;

  // The rig at the centre spot; at a half's kick-off it starts raised and back, and settles.
  void CentrePosition(bool isKickoff);
  void SetCamPosition(platform::Vector3 v);
  // The ball camera h metres up behind the rig, its view narrowing with the height.
  void SetCamHeight(float height);

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  platform::Camera* _ballCam = nullptr;
  platform::Camera* _activeCam = nullptr;
  float _fwdDistance = 0;
  platform::Vector3 _fwdDirection{0};

  void UpdatePlayers();
  platform::Vector3 FollowPoint() const;
  void UpdateLookAhead();
  void OnValidateTransform();
};
