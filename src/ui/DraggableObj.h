#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/PointerHandler.h"

namespace platform {
class Canvas;
class RectTransform;
}  // namespace platform

// An interface piece the finger (or the mouse) picks up and moves, keeping its offset from the
// pointer; its events tell the caller when it is pressed, moved, released and dropped.
class DraggableObj : public platform::Component, public platform::PointerHandler {
 public:
  using Event = std::function<void(DraggableObj*)>;

  // While true no piece can be picked up; pieces already held go on following the pointer.
  static bool isLocked;
  static void Reset() { isLocked = false; }

  // Sibling place that puts a piece in front of the others.
  static constexpr int kForegroundIndex = 100;
  // Squared pointer movement below this is no movement.
  static constexpr float kMinMove = 1e-10f;

  std::string id;
  platform::RectTransform* hitArea = nullptr;
  platform::Canvas* canvas = nullptr;
  platform::RectTransform* rectTransform = nullptr;
  Event onDown, onUp, onDrag, onDrop;
  bool isDown = false;
  bool isMoving = false;
  platform::Vector2 dragStartPosition{0};

  platform::Vector2 position() const;
  void SetPosition(platform::Vector2 p);
  void Foreground();

  unsigned pointerEvents() const override { return Down | Up; }
  void OnPointerDown(const platform::PointerEventData& d) override;
  void OnPointerUp(const platform::PointerEventData& d) override;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnFrame() override;

 private:
  int _pointerId = -1;
  float _dragDistance = 0;
  platform::Vector2 _dragPosition{0};
  platform::Vector2 _dragDirection{0};
};
