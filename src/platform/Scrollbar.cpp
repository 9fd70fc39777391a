/*
 * Maps a value from 0 to 1 onto a handle covering a share of its track, and maps the pointer back
 * to a value. The handle is placed by its anchors, so its parent rectangle serves as the track. A
 * press sets the grab point, which later drags keep under the pointer.
 */
#include "platform/Scrollbar.h"

#include <cmath>

#include "platform/ContentReader.h"
#include "platform/RectTransform.h"

namespace platform {

void Scrollbar::Set(float v, bool notify) {
  v = std::isnan(v) ? 0.0f : Mathf::Clamp01(v);
  if (v == _value) {
    UpdateVisuals();
    return;
  }
  _value = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(object(), _value);
}

void Scrollbar::SetSize(float size) {
  _size = std::isnan(size) ? 1.0f : Mathf::Clamp01(size);
  UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
  if (!handleRect) return;
  int a = AxisIndex();
  // A size of 0.25 leaves 0.75 of travel, so a value of 0.5 puts the handle from 0.375 to 0.625.
  float start = _value * (1 - _size);
  if (IsReversed()) start = 1 - _size - start;
  Vector2 lo(0), hi(1);
  lo[a] = start;
  hi[a] = start + _size;
  handleRect->SetAnchorMin(lo);
  handleRect->SetAnchorMax(hi);
}

void Scrollbar::UpdateDrag(Vector2 screen) {
  RectTransform* track = handleRect ? handleRect->parentRectTransform() : nullptr;
  // A full-size handle has no travel, and the division by 1 - _size would be by zero.
  if (!track || _size >= 1) return;
  Rect r = track->rect();
  int a = AxisIndex();
  float length = a == 0 ? r.width : r.height;
  if (length <= 0) return;
  float along = (track->ScreenPointToLocalPoint(screen)[a] - (a == 0 ? r.x : r.y)) / length;
  // The reverse of UpdateVisuals: pointer at 0.5, grab 0.5 and size 0.2 give a start of 0.4 and a
  // value of 0.5.
  float start = along - _grab * _size;
  float v = start / (1 - _size);
  SetValue(IsReversed() ? 1 - v : v);
}

void Scrollbar::OnPointerDown(const PointerEventData& d) {
  Widget::OnPointerDown(d);
  if (!isActiveAndEnabled() || !IsInteractable() || !handleRect) return;
  // Kept for a press on the bare track, which centres the handle on the pointer.
  _grab = 0.5f;
  if (handleRect->ContainsScreenPoint(d.position)) {
    Rect h = handleRect->rect();
    int a = AxisIndex();
    float length = a == 0 ? h.width : h.height;
    if (length > 0) _grab = Mathf::Clamp01((handleRect->ScreenPointToLocalPoint(d.position)[a] - (a == 0 ? h.x : h.y)) / length);
    return;
  }
  UpdateDrag(d.position);
}

void Scrollbar::OnDrag(const PointerEventData& d) {
  if (isActiveAndEnabled() && IsInteractable()) UpdateDrag(d.position);
}

void Scrollbar::Read(const ContentReader& r) {
  Widget::Read(r);
  r.Ref("handleRect", handleRect);
  r.GetEnum("direction", _direction, {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
  r.Get("size", _size);
  _size = Mathf::Clamp01(_size);
  r.Get("value", _value);
  _value = Mathf::Clamp01(_value);
  onValueChanged.Read(r, "onValueChanged");
}

void Scrollbar::OnCreate() {
  Widget::OnCreate();
  UpdateVisuals();
}

}  // namespace platform
