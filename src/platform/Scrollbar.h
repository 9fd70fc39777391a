#pragma once
#include "platform/ValueEvent.h"
#include "platform/Widget.h"

namespace platform {

class RectTransform;

// A bar whose handle shows which part of a longer view is in sight: size is the share shown,
// value how far along it is (0 at the start of the direction, 1 at its end). Pressing the
// track moves the handle there; dragging moves it along, keeping the grab point.
class Scrollbar : public Widget {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  RectTransform* handleRect = nullptr;
  ValueEvent<float> onValueChanged;

  float value() const { return _value; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float size() const { return _size; }
  void SetSize(float size);
  Direction direction() const { return _direction; }
  void SetDirection(Direction d) {
    _direction = d;
    UpdateVisuals();
  }

  unsigned pointerEvents() const override { return Widget::pointerEvents() | BeginDrag | Drag | EndDrag; }
  void OnPointerDown(const PointerEventData& d) override;
  void OnDrag(const PointerEventData& d) override;

  void Read(const ContentReader& r) override;
  void OnCreate() override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  int AxisIndex() const { return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1; }
  bool IsReversed() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }
  // Moves the handle so that its grab point lies under the pointer.
  void UpdateDrag(Vector2 screen);

  float _value = 0, _size = 0.2f;
  Direction _direction = Direction::LeftToRight;
  float _grab = 0.5f;  // where along the handle it is held, 0 to 1
};

}  // namespace platform
