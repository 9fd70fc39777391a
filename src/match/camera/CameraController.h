#pragma once
#include "match/camera/CamMode.h"
#include "data/ViewMode.h"
#include "platform/Component.h"
#include "platform/Frustum.h"
#include "platform/Math.h"

namespace platform {
class Camera;
class MeshRenderer;
}  // namespace platform
class Ball;
class GameSettings;
class GameSystem;
struct GameRecData;

// The match camera rig: registers as Game::cam, follows the ball over the pitch with a short
// look-ahead in the attacking direction and carries the four cameras that show the match (ball,
// tele, replay and shooter), exactly one of them enabled. The ball camera's view is held inside
// four invisible boundary boxes; the stadium light is turned to fall from behind the camera; each
// frame the footballers' level of detail and culling follow the active camera.
class CameraController : public platform::Component {
 public:
  float moveSpeed = 2;  // the rig's follow rate, per second
  float teleCamFov = 20;
  float teleCamDistance = 60;
  float teleCamMaxMoveDistance = 10;
  float teleCamMaxTargetDistance = 20;
  float teleCamHeightRange = 6;
  platform::MeshRenderer* boxXP = nullptr;
  platform::MeshRenderer* boxXN = nullptr;
  platform::MeshRenderer* boxZP = nullptr;
  platform::MeshRenderer* boxZN = nullptr;

  platform::Camera* activeCam() const { return _activeCam; }
  platform::Camera* ballCam() const { return _ballCam; }
  platform::Camera* teleCam() const { return _teleCam; }
  platform::Camera* replayCam() const { return _replayCam; }
  platform::Camera* shooterCam() const { return _shooterCam; }
  platform::Vector3 teleCamTarget() const { return _teleCamTarget; }
  float fwdDistance() const { return _fwdDistance; }
  platform::Vector3 fwdDirection() const { return _fwdDirection; }
  Ball* ball() const;
  GameSystem* system() const;

  void SetMode(CamMode mode);
  void ApplyGameSettings(const GameSettings& settings);
  // The rig at the centre spot; at a half's kick-off it starts raised and back, and settles.
  void CentrePosition(bool isKickoff);
  // The rig at a set piece, pushed back until no boundary box is in the ball camera's view.
  void SetCamPosition(platform::Vector3 v);

  void ShowShooterCam(bool motion);
  void DefineMoveTarget(platform::Vector3 target, float speed);
  void ExitShooterCam() { SetMode(CamMode::Game); }
  void OnCameraMoving();

  void OnStartPlayback(const GameRecData& data);
  void OnResumePlayback(const GameRecData& data);
  void OnStopPlayback();

  void ShowOffsideCam(platform::Vector3 pos);
  void ExitOffsideCam();

  // The ball camera h metres up behind the rig, its view narrowing with the height.
  void SetCamHeight(float height);
  void SetTeleCamHeight(float height);
  void SetTeleCamPosition(platform::Vector3 target);
  void MoveTeleCam(platform::Vector3 target, float speed);
  void LookAtTeleCam(platform::Vector3 target);
  void Convert2DCam(platform::Camera* cam);
  void SetupReplayCam();
  void SetupLighting(platform::Camera* cam);
  void SelectBoxes(ViewMode viewMode);
  void UpdateBoxes();
  void OnValidateTransform();

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  platform::Camera* _ballCam = nullptr;
  platform::Camera* _teleCam = nullptr;
  platform::Camera* _replayCam = nullptr;
  platform::Camera* _shooterCam = nullptr;
  platform::Camera* _activeCam = nullptr;
  float _fwdDistance = 0;
  platform::Vector3 _fwdDirection{0};
  platform::Vector3 _teleCamTarget{0};
  platform::Vector3 _lastPosition{0};
  float _replayCamDir = 1;
  float _moveSpeed = 0;
  platform::Vector3 _targetPosition{0};

  platform::Camera* FindCamera(const char* name) const;
  // The ball camera's field of view and place for a height, the rig left where it is; false
  // for a height it cannot take.
  bool PlaceBallCam(float height);
  void UpdatePlayers();
  platform::Vector3 FollowPoint() const;
  platform::Vector3 AdjustFollowPoint(platform::Vector3 t) const;
  void UpdateLookAhead();
  void MoveRig(platform::Vector3 goal, float rate);
  bool InView(platform::MeshRenderer* box, const platform::Frustum& view) const;
  float CurrentCamHeight() const;
};
