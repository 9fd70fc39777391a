#pragma once
#include <vector>

#include "footballers/player/ShootoutData.h"
#include "platform/Math.h"
#include "platform/PointerHandler.h"
#include "ui/UIComponent.h"

namespace platform {
class Camera;
class SceneObject;
}  // namespace platform
class Ball;
class GameSystem;
class Goal;

// The swipe with which the user shoots in the shootout modes: it follows the ball on the screen,
// records the finger's path and its peak speed, and at release turns the path into the shot
// (where it crosses the goal line, how fast, how high, lobbed or not, curved and how much).
class ShootoutController : public UIComponent, public platform::PointerHandler {
 public:
  // A press held this long releases by itself, seconds.
  static constexpr float kAutoReleaseTime = 1.1f;
  // The swipe counts only when its ends lie more than this far apart, metres.
  static constexpr float kMinSwipeLength = 2;
  // Drag speeds are clamped into this range, m/s; shots into kMinShotSpeed to kMaxShotSpeed.
  static constexpr float kMinDragSpeed = 18, kMaxDragSpeed = 30;
  static constexpr float kMinShotSpeed = 17, kMaxShotSpeed = 30;
  // The swipe's rise is read this far from the ball, metres.
  static constexpr float kVerticalDistance = 6;

  float turnSpeed = 90;
  platform::SceneObject* trail = nullptr;

  Ball* ball() const;
  GameSystem* system() const;
  platform::Camera* cam() const;
  Goal* goal() const;
  bool isDown() const { return _isDown; }
  float dragSpeed() const { return _dragSpeed; }

  unsigned pointerEvents() const override { return Down | Up | Drag; }
  void OnPointerDown(const platform::PointerEventData& eventData) override;
  void OnDrag(const platform::PointerEventData& eventData) override;
  void OnPointerUp(const platform::PointerEventData& eventData) override;
  void OnCancel();
  void UpdatePosition();
  void OnShootoutStart();

  // A swipe's world picture, as release leaves it: the ball at the press, the release point on
  // the aiming plane and on the wall plane, the path on the aiming and on the side plane, and
  // the peak drag speed.
  void SetSwipe(platform::Vector3 startPoint, platform::Vector3 endPoint, platform::Vector3 wallPoint,
                std::vector<platform::Vector3> horWorldPoints, std::vector<platform::Vector3> verWorldPoints,
                float peakDragSpeed);
  // The swipe counts: long enough and towards the goal.
  bool IsValidSwipe() const;

  ShootoutData GetShotData() const;
  CurveData GetCurveData() const;
  void GetCurveInfo(float& radius, int& side) const;
  static platform::Vector3 GetRaycastPoint(platform::Vector3 rayPoint, platform::Vector3 rayDirection,
                                           const std::vector<platform::Vector3>& points);
  float GetLinearShotAngle() const;
  float GetVerticalShotAngle(float distance) const;
  float GetWallAngle() const;
  bool ScanWallPlayer(const CurveData& curve) const;
  float GetShotSpeed(float min, float max) const;
  static float CalcLobShotSpeed(float distance, float angle);
  void AddScreenPoint(platform::Vector3 point);

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  platform::Vector3 ProjectOn(platform::Vector3 screenPoint, const platform::Plane& plane) const;
  float BallRadius() const;
  // The elevation of point seen from the ball at the press, degrees.
  float Elevation(platform::Vector3 point) const;
  void Release(platform::Vector3 screenPoint);

  std::vector<platform::Vector3> _screenPoints;
  std::vector<platform::Vector3> _horWorldPoints;
  std::vector<platform::Vector3> _verWorldPoints;
  platform::PointerEventData _lastPointer;
  bool _isDown = false;
  int _pointerId = -1;
  float _downTime = 0;
  float _dragSpeed = 0;
  platform::Vector3 _startPoint{0};
  platform::Vector3 _endPoint{0};
  platform::Vector3 _wallPoint{0};
  platform::Plane _trailPlane;
};
