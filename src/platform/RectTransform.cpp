/*
 * Computes an interface rectangle from anchors, pivot, position and size, and places the object's
 * Transform to match. Setters change the stored fields and then call ApplyLayout, which moves this
 * object only; children are not laid out again from here. Sizes are worked out afresh on each call
 * to rect(), climbing through the parents, so nothing cached can go stale.
 */
#include "platform/RectTransform.h"

#include "platform/Canvas.h"
#include "platform/ContentReader.h"

namespace platform {

RectTransform& RectTransform::Of(SceneObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
  return object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(Vector2 v) {
  _anchorMin = v;
  ApplyLayout();
}
void RectTransform::SetAnchorMax(Vector2 v) {
  _anchorMax = v;
  ApplyLayout();
}
void RectTransform::SetPivot(Vector2 v) {
  _pivot = v;
  ApplyLayout();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
  _anchoredPosition = v;
  ApplyLayout();
}
void RectTransform::SetSizeDelta(Vector2 v) {
  _sizeDelta = v;
  ApplyLayout();
}

// Moves the lower-left corner and keeps the upper-right one. On one axis with pivot 0.5, size 100
// and position 0, the offsets are -50 and 50; setting the minimum to -30 gives size 80 and
// position 10, so the maximum is still 50.
void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 change = v - offsetMin();
  _sizeDelta -= change;
  _anchoredPosition += change * (Vector2(1) - _pivot);
  ApplyLayout();
}

// The mirror case: the size grows by the change and the position shifts by the pivot's share,
// which leaves offsetMin where it was.
void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 change = v - offsetMax();
  _sizeDelta += change;
  _anchoredPosition += change * _pivot;
  ApplyLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = axis == Axis::Horizontal ? 0 : 1;
  Rect p = parentRect();
  float parentSize = i == 0 ? p.width : p.height;
  // The stretch between the anchors is taken off first: for size 600 in a parent 800 wide with
  // anchors 0 and 1, the delta is -200. With anchors apart, a later change of the parent's size
  // changes this one too.
  _sizeDelta[i] = size - parentSize * (_anchorMax[i] - _anchorMin[i]);
  ApplyLayout();
}

RectTransform* RectTransform::parentRectTransform() const {
  SceneObject* p = object().parent();
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::parentRect() const {
  RectTransform* p = parentRectTransform();
  return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
  Rect p = parentRect();
  Vector2 size = Vector2(p.width, p.height) * (_anchorMax - _anchorMin) + _sizeDelta;
  // The origin is the pivot, so a 100 by 100 rectangle with a centred pivot starts at (-50, -50).
  return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

void RectTransform::ApplyLayout() {
  // A top-level canvas places its own rectangle over the screen.
  if (!object().parent()) return;
  if (auto* c = GetComponent<Canvas>(); c && c->isRootCanvas()) return;
  Rect p = parentRect();
  Vector2 parentSize(p.width, p.height);
  Vector2 anchorPoint = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
  // The parent's rectangle starts at minus its own pivot share. In a parent 800 wide with a
  // centred pivot, anchors and pivot at 0 and position 10 give x = -400 + 0 + 10 = -390.
  Vector2 local = Vector2(p.x, p.y) + parentSize * anchorPoint + _anchoredPosition;
  Vector3 now = transform().localPosition();
  // Writes only on a real change, and keeps the object's own z.
  if (now.x != local.x || now.y != local.y) transform().SetLocalPosition({local.x, local.y, now.z});
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
  Rect r = rect();
  corners[0] = {r.x, r.y, 0};
  corners[1] = {r.x, r.yMax(), 0};
  corners[2] = {r.xMax(), r.yMax(), 0};
  corners[3] = {r.xMax(), r.y, 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  GetLocalCorners(corners);
  for (int i = 0; i < 4; ++i) corners[i] = transform().TransformPoint(corners[i]);
}

Vector2 RectTransform::ScreenPointToLocalPoint(Vector2 screen) const {
  return Vector2(transform().InverseTransformPoint({screen, 0}));
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
  Vector2 p = ScreenPointToLocalPoint(screen);
  Rect r = rect();
  // Edges count as inside; a rectangle of negative width or height contains no point.
  return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
}

void RectTransform::Read(const ContentReader& r) {
  r.Get("anchorMin", _anchorMin);
  r.Get("anchorMax", _anchorMax);
  r.Get("pivot", _pivot);
  r.Get("anchoredPosition", _anchoredPosition);
  r.Get("sizeDelta", _sizeDelta);
  // Offsets are written after the anchors and pivot they depend on.
  if (r.Has("offsetMin")) {
    // Starts from the current offset. Each setter holds the opposite corner, so offsetMin and
    // offsetMax can both be given without disturbing each other.
    Vector2 v = offsetMin();
    r.Get("offsetMin", v);
    SetOffsetMin(v);
  }
  if (r.Has("offsetMax")) {
    Vector2 v = offsetMax();
    r.Get("offsetMax", v);
    SetOffsetMax(v);
  }
  ApplyLayout();
}

}  // namespace platform
