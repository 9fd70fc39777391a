#pragma once
#include "platform/ValueEvent.h"
#include "platform/Widget.h"

namespace platform {

class RectTransform;

// A value between minValue and maxValue (whole numbers only when wholeNumbers), picked by
// pressing or dragging along the slider. The fill rect covers the part from the start to the
// value and the handle rect sits at the value, both laid out through their anchors inside
// their parents.
class Slider : public Widget {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  RectTransform* fillRect = nullptr;
  RectTransform* handleRect = nullptr;
  ValueEvent<float> onValueChanged;

  float value() const { return _value; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // The value as a share of the range, 0 at minValue and 1 at maxValue (0 for an empty range).
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  // Changing the range or the rounding clamps the value again, with notification.
  float minValue() const { return _minValue; }
  void SetMinValue(float v);
  float maxValue() const { return _maxValue; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool whole);
  Direction direction() const { return _direction; }
  void SetDirection(Direction d);

  // The value this slider would hold for v: clamped to the range, rounded half to even when whole.
  float ClampValue(float v) const;

  unsigned pointerEvents() const override { return Widget::pointerEvents() | BeginDrag | Drag | EndDrag; }
  void OnPointerDown(const PointerEventData& d) override;
  void OnDrag(const PointerEventData& d) override;

  void Read(const ContentReader& r) override;
  void OnCreate() override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  bool IsReversed() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }
  int AxisIndex() const { return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1; }
  // The rectangle the pointer moves over: the handle's parent, else the fill's.
  RectTransform* ClickRect() const;
  void UpdateDrag(Vector2 screen);

  float _minValue = 0, _maxValue = 1, _value = 0;
  bool _wholeNumbers = false;
  Direction _direction = Direction::LeftToRight;
  Vector2 _grabOffset{0};  // where on the handle it was pressed, so it does not jump
};

}  // namespace platform
