#pragma once
#include <vector>

#include "devscenes/GizmoMarkers.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class Camera;
}
class SwipeTrail;

// The kick prototype: a mouse swipe from the ball is drawn as a trail in the plane facing the
// camera; on release its end is projected onto the goal's plane, a shot direction is turned
// from the ball towards it, and every point of the swipe is projected onto the shot's vertical
// and horizontal planes. R held draws values between min and max to check the random range.
// Nobody at the controls, the scene plays the swipe it was given.
class KickTest : public platform::Component {
 public:
  static constexpr float kMinHeight = 0.15f;     // m: projected points stay above the grass
  static constexpr float kTrailTimeExtra = 0.15f;  // s the trail outlasts the swipe

  platform::Camera* cam = nullptr;
  platform::Transform* goal = nullptr;
  platform::Transform* ball = nullptr;
  platform::Transform* shotDirection = nullptr;
  SwipeTrail* trail = nullptr;
  float min = 0, max = 1;
  // The swipe played when nobody is at the controls, as fractions of the screen, one a frame.
  std::vector<platform::Vector2> demoSwipe;

  void Press(platform::Vector2 screen);
  void Drag(platform::Vector2 screen);
  void Release(platform::Vector2 screen);
  platform::Vector3 GetGoalPlanePoint(platform::Vector2 screen) const;

  platform::Vector3 startPoint() const { return _startPoint; }
  platform::Vector3 endPoint() const { return _endPoint; }
  bool isMouseDown() const { return _mouseDown; }
  bool hasShot() const { return _hasShot; }
  const std::vector<platform::Vector3>& verticalPoints() const { return _verPoints2; }
  const std::vector<platform::Vector3>& horizontalPoints() const { return _horPoints2; }
  const platform::Plane& verticalPlane() const { return _verPlane; }
  const platform::Plane& horizontalPlane() const { return _horPlane; }

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void DrawRandom();
  void PlayDemo();
  platform::Vector3 OnPlane(platform::Vector2 screen, const platform::Plane& plane) const;
  void ShowShot();

  platform::Plane _goalPlane, _verPlane, _horPlane, _trailPlane;
  std::vector<platform::Vector3> _verPoints, _verPoints2, _horPoints, _horPoints2;
  bool _mouseDown = false;
  bool _hasShot = false;
  platform::Vector3 _startPoint{0}, _endPoint{0};
  double _trailTime = 0;
  size_t _demoIndex = 0;
  GizmoMarkers _gizmos;
};
