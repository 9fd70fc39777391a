#pragma once
#include <memory>

#include "footballers/input/VirtualKey.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/PointerHandler.h"
#include "platform/Weak.h"

namespace platform {
class Canvas;
class Image;
class Transform;
}  // namespace platform
class GameSettings;

// The movement stick: a finger on its touch region writes the Horizontal and Vertical keys as
// a unit direction from the pad's centre, or nothing inside the dead zone. In fixed mode the pad
// stays where the settings put it; in free mode it appears under the finger. One finger holds it
// at a time.
class Joystick : public platform::Component, public platform::PointerHandler {
 public:
  static Joystick* current() { return _current.get(); }
  // Start-up state again: none.
  static void Reset() { _current = nullptr; }

  // Authored: the stick's canvas, its pad and knob, and the markers of the dead-zone radius and
  // of the knob's travel, measured from the pad's centre.
  platform::Weak<platform::Canvas> canvas;
  platform::Weak<platform::Image> area;
  platform::Weak<platform::Image> btn;
  platform::Weak<platform::SceneObject> minPoint;
  platform::Weak<platform::SceneObject> maxPoint;

  // The pad is shown.
  bool visibility() const;
  void SetVisibility(bool visible);
  static bool isFreeMode();
  static bool isFixedMode();
  bool isDown() const { return _isDown; }
  int pointerId() const { return _pointerId; }
  float maxMovementRange() const { return _maxMovementRange; }
  float minMovementRange() const { return _minMovementRange; }

  void ApplyGameSettings(const GameSettings& settings);
  // Lets go: no direction, not held, the knob back on the pad's centre.
  void ResetState();
  // The axes from a knob position (screen point).
  void UpdateVirtualAxes(platform::Vector3 value);

  unsigned pointerEvents() const override { return Down | Up | Drag; }
  void OnPointerDown(const platform::PointerEventData& eventData) override;
  void OnDrag(const platform::PointerEventData& eventData) override;
  void OnPointerUp(const platform::PointerEventData& eventData) override;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;

 private:
  void MeasureRanges();
  bool IsHeld() const;
  bool IsOnPad(platform::Vector2 screenPoint) const;
  platform::Vector3 PadCentre() const;

  static platform::Weak<Joystick> _current;
  float _maxMovementRange = 0;
  float _minMovementRange = 0;
  std::shared_ptr<VirtualKey> _horKey;
  std::shared_ptr<VirtualKey> _verKey;
  bool _isDown = false;
  int _pointerId = -1;
  platform::Vector3 _startPosition{0};
};
