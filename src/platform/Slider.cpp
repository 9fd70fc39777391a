/*
 * Keeps a number within a range and shows it by moving the anchors of a fill and a handle. A press
 * or drag becomes a share of the track in UpdateDrag, then passes through SetNormalizedValue to
 * Set, which clamps, stores, lays out and notifies, in that order. Range and rounding changes go
 * through Set as well, so the stored value follows the new limits.
 */
#include "platform/Slider.h"

#include <cmath>

#include "platform/ContentReader.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"

namespace platform {

float Slider::ClampValue(float v) const {
  // The ends may be given in either order; a minimum of 10 and a maximum of 0 clamp to 0 through
  // 10.
  float lo = std::min(_minValue, _maxValue), hi = std::max(_minValue, _maxValue);
  if (std::isnan(v)) v = lo;
  v = Mathf::Clamp(v, lo, hi);
  if (!_wholeNumbers) return v;
  float r = std::nearbyint(v);
  // A range with fractional ends keeps the rounded value inside it where a whole number fits.
  if (r < lo) r = std::ceil(lo);
  // In a range of 1.2 to 3.7, 3.6 rounds to 4 and comes back to 3. Between 0.4 and 0.6 no whole
  // number fits, so the low end 0.4 is returned.
  if (r > hi) r = std::floor(hi);
  return r < lo ? lo : r;
}

void Slider::Set(float v, bool notify) {
  v = ClampValue(v);
  if (v == _value) {
    // An unchanged value raises no event, but its share of the range may have moved with the
    // limits, so the layout is redone.
    UpdateVisuals();
    return;
  }
  _value = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(object(), _value);
}

float Slider::normalizedValue() const {
  if (Mathf::Approximately(_minValue, _maxValue)) return 0;
  return Mathf::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float n) {
  if (std::isnan(n)) return;
  SetValue(Mathf::Lerp(_minValue, _maxValue, n));
}

void Slider::SetMinValue(float v) {
  _minValue = v;
  Set(_value, true);
}

void Slider::SetMaxValue(float v) {
  _maxValue = v;
  Set(_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
  _wholeNumbers = whole;
  Set(_value, true);
}

void Slider::SetDirection(Direction d) {
  _direction = d;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  int a = AxisIndex();
  if (fillRect) {
    Vector2 lo(0), hi(1);
    Image* filled = fillRect->GetComponent<Image>();
    // A filled image shows the share through fillAmount, so its rect keeps spanning the whole
    // parent.
    if (filled && filled->type == Image::Type::Filled) {
      filled->fillAmount = n;
    } else if (IsReversed()) {
      lo[a] = 1 - n;
    } else {
      hi[a] = n;
    }
    fillRect->SetAnchorMin(lo);
    fillRect->SetAnchorMax(hi);
  }
  if (handleRect) {
    Vector2 lo(0), hi(1);
    // At a share of 0.25, a right-to-left slider puts the handle at 0.75 and fills from 0.75 to 1.
    lo[a] = hi[a] = IsReversed() ? 1 - n : n;
    handleRect->SetAnchorMin(lo);
    handleRect->SetAnchorMax(hi);
  }
}

RectTransform* Slider::ClickRect() const {
  if (handleRect && handleRect->parentRectTransform()) return handleRect->parentRectTransform();
  if (fillRect && fillRect->parentRectTransform()) return fillRect->parentRectTransform();
  return nullptr;
}

void Slider::UpdateDrag(Vector2 screen) {
  RectTransform* area = ClickRect();
  if (!area) return;
  Rect r = area->rect();
  int a = AxisIndex();
  float size = a == 0 ? r.width : r.height;
  if (size <= 0) return;
  Vector2 local = area->ScreenPointToLocalPoint(screen) - _grabOffset;
  // With a track from -100 that is 200 wide, a local x of 50 gives 150 / 200 = 0.75, or a share of
  // 0.25 when reversed.
  float n = Mathf::Clamp01((local[a] - (a == 0 ? r.x : r.y)) / size);
  SetNormalizedValue(IsReversed() ? 1 - n : n);
}

void Slider::OnPointerDown(const PointerEventData& d) {
  Widget::OnPointerDown(d);
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  // Clears the offset of an earlier grab, which would shift a press on the bare track.
  _grabOffset = Vector2(0);
  if (handleRect && handleRect->ContainsScreenPoint(d.position)) {
    // Pressed on the handle: keep the grab point under the pointer.
    _grabOffset = handleRect->ScreenPointToLocalPoint(d.position);
    // Pressing the handle leaves the value alone until the pointer is dragged.
    return;
  }
  UpdateDrag(d.position);
}

void Slider::OnDrag(const PointerEventData& d) {
  if (isActiveAndEnabled() && IsInteractable()) UpdateDrag(d.position);
}

void Slider::Read(const ContentReader& r) {
  Widget::Read(r);
  r.Ref("fillRect", fillRect);
  r.Ref("handleRect", handleRect);
  r.GetEnum("direction", _direction, {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
  r.Get("minValue", _minValue);
  r.Get("maxValue", _maxValue);
  r.Get("wholeNumbers", _wholeNumbers);
  float v = _value;
  r.Get("value", v);
  // Read after the limits and rounding, which ClampValue depends on. Storing directly raises no
  // event, and the visuals wait for OnCreate.
  _value = ClampValue(v);
  onValueChanged.Read(r, "onValueChanged");
}

void Slider::OnCreate() {
  Widget::OnCreate();
  UpdateVisuals();
}

}  // namespace platform
