#pragma once
#include <functional>

#include "platform/Math.h"
#include "platform/PointerHandler.h"
#include "platform/Weak.h"
#include "ui/UIComponent.h"

namespace platform {
class Camera;
class Transform;
}  // namespace platform

// The look pad of penalties and free kicks: a drag on it turns the match camera before the kick,
// never more than 45 degrees away from the goal. On a desktop the mouse turns it while the pad is
// held. One finger holds it at a time.
class EyeJoy : public UIComponent, public platform::PointerHandler {
 public:
  static EyeJoy* current() { return _current.get(); }
  // Start-up state again: none.
  static void Reset() { _current = nullptr; }

  // Authored: how fast the camera follows (per second), the drag sensitivity on a phone and the
  // camera pitch range in degrees (lower and upper bound).
  float lerpSpeed = 5;
  float rotationSpeed = 1;
  float rotationUpLimit = -10;
  float rotationDownLimit = 45;

  // The match's side of the look: the unit direction from the restart's ball spot to the goal it
  // aims at, and whether the shootout swipe control is being pressed. Unset, the goal direction is
  // zero (no limit) and the swipe is never pressed.
  std::function<platform::Vector3()> goalDirection;
  std::function<bool()> isSwipeDown;
  // The camera it turns; the main camera when none is set.
  platform::Weak<platform::Camera> camera;

  bool isDown() const { return _isDown; }
  int pointerId() const { return _pointerId; }
  platform::Vector3 angles() const { return _angles; }

  void Show();
  void Hide();
  // Turns by a drag of (x, y) pixels from its start on a phone, by mouse axes on a desktop.
  void RotateCamera(float x, float y);

  unsigned pointerEvents() const override { return Down | Up; }
  void OnPointerDown(const platform::PointerEventData& eventData) override;
  void OnPointerUp(const platform::PointerEventData& eventData) override;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  platform::Transform* CameraTransform() const;
  // Where the holding finger (or the mouse, for pointer -1) is now; false once it has gone.
  bool PointerPosition(platform::Vector2& position) const;
  bool SwipeDown() const { return isSwipeDown && isSwipeDown(); }
  void Tint(const char* html, float alpha);
  float ClampedYaw(float pitch, float yaw) const;

  static platform::Weak<EyeJoy> _current;
  bool _isDown = false;
  int _pointerId = -1;
  platform::Vector3 _angles{0};
  platform::Vector3 _startAngles{0};
  platform::Vector3 _startPosition{0};
};
