/*
 * Turns drags, wheel turns and scrollbar values into an offset along an axis, and applies it by
 * moving the content's anchored position. The offset is not stored: GetOffset measures it from the
 * content's and the view's rectangles in the view's local space, and SetOffset moves the content
 * by the difference to the clamped target. After animation the scrollbars get the resulting size
 * and value without notifying, so that showing a position does not set it again.
 */
#include "platform/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ContentReader.h"
#include "platform/RectTransform.h"
#include "platform/Scrollbar.h"
#include "platform/Weak.h"

namespace platform {

namespace {
// The content's rectangle in the view's local space.
Rect ContentInView(const RectTransform& content, const RectTransform& view) {
  Vector3 c[4];
  content.GetWorldCorners(c);
  // The limits start at opposite extremes, so the first corner replaces both. Taking in all four
  // corners gives an upright box even for content rotated against the view.
  Vector2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const Vector3& p : c) {
    Vector2 local(view.transform().InverseTransformPoint(p));
    lo = glm::min(lo, local);
    hi = glm::max(hi, local);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}
}  // namespace

RectTransform* ScrollRect::View() const { return viewport ? viewport : GetComponent<RectTransform>(); }

float ScrollRect::GetOffset(Axis axis) const {
  RectTransform* view = View();
  if (!content || !view) return 0;
  content->ApplyLayout();
  Rect c = ContentInView(*content, *view), v = view->rect();
  // With the view starting at 0, a content left edge at -30 gives 30. Vertically the tops are
  // compared, y pointing up: a content top 50 above the view's gives 50.
  return axis == Horizontal ? v.x - c.x : c.yMax() - v.yMax();
}

float ScrollRect::GetScrollableLength(Axis axis) const {
  RectTransform* view = View();
  if (!content || !view) return 0;
  Rect c = ContentInView(*content, *view), v = view->rect();
  return std::max(0.0f, axis == Horizontal ? c.width - v.width : c.height - v.height);
}

void ScrollRect::SetOffset(Axis axis, float offset) {
  // NaN would pass through the clamp below and end up in the content's position.
  if (!content || std::isnan(offset)) return;
  // When the content fits the view the upper limit is 0, so any request brings it back to its
  // start.
  float target = std::clamp(offset, 0.0f, GetScrollableLength(axis));
  float change = target - GetOffset(axis);
  if (change == 0) return;
  Vector2 p = content->anchoredPosition();
  // Scrolling on moves the content left, or up.
  if (axis == Horizontal) p.x -= change;
  else p.y += change;
  content->SetAnchoredPosition(p);
}

float ScrollRect::GetNormalizedPosition(Axis axis) const {
  float length = GetScrollableLength(axis);
  return length > 0 ? std::clamp(GetOffset(axis) / length, 0.0f, 1.0f) : 0.0f;
}

void ScrollRect::SetNormalizedPosition(Axis axis, float position) {
  if (!std::isnan(position)) SetOffset(axis, std::clamp(position, 0.0f, 1.0f) * GetScrollableLength(axis));
}

Vector2 ScrollRect::PointerInView(Vector2 screen) const {
  RectTransform* view = View();
  return view ? view->ScreenPointToLocalPoint(screen) : screen;
}

void ScrollRect::OnBeginDrag(const PointerEventData& d) {
  if (!isActiveAndEnabled() || !content) return;
  _dragging = true;
  // From where the press began, so that the threshold's distance is not lost.
  _dragStartPointer = PointerInView(d.pressPosition);
  // Drag steps are measured from these fixed starts, not from the step before. A pointer that
  // overshoots the end by 40 must come back those 40 before the content moves again.
  _dragStartOffset = {GetOffset(Horizontal), GetOffset(Vertical)};
}

void ScrollRect::OnDrag(const PointerEventData& d) {
  if (!_dragging || !isActiveAndEnabled()) return;
  Vector2 moved = PointerInView(d.position) - _dragStartPointer;
  // Content follows the finger: a drag to the left or upwards scrolls on.
  if (horizontal) SetOffset(Horizontal, _dragStartOffset.x - moved.x);
  if (vertical) SetOffset(Vertical, _dragStartOffset.y + moved.y);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { _dragging = false; }

void ScrollRect::OnScroll(const PointerEventData& d) {
  if (!isActiveAndEnabled() || !content) return;
  // The wheel turned away from the user goes back towards the start; a list that only scrolls
  // sideways takes the wheel's turn sideways too.
  float notches = d.scrollDelta.y != 0 ? d.scrollDelta.y : -d.scrollDelta.x;
  // At a sensitivity of 60, one notch away from the user takes an offset of 100 to 40. Vertical
  // wins when both axes are on.
  if (vertical) SetOffset(Vertical, GetOffset(Vertical) - notches * scrollSensitivity);
  else if (horizontal) SetOffset(Horizontal, GetOffset(Horizontal) - notches * scrollSensitivity);
}

void ScrollRect::UpdateScrollbar(Scrollbar* bar, Axis axis) {
  if (!bar) return;
  RectTransform* view = View();
  if (!content || !view) return;
  Rect c = ContentInView(*content, *view), v = view->rect();
  float contentLength = axis == Horizontal ? c.width : c.height;
  float viewLength = axis == Horizontal ? v.width : v.height;
  // The half unit of slack absorbs rounding: content of 300.4 in a view of 300 does not bring up
  // the bar.
  bool scrolls = contentLength > viewLength + 0.5f;
  if (autoHideScrollbars && bar->object().activeSelf() != scrolls) bar->object().SetActive(scrolls);
  bar->SetSize(contentLength > 0 ? std::min(1.0f, viewLength / contentLength) : 1.0f);
  bar->SetValueWithoutNotify(GetNormalizedPosition(axis));
}

void ScrollRect::Read(const ContentReader& r) {
  r.Ref("content", content);
  r.Ref("viewport", viewport);
  r.Get("horizontal", horizontal);
  r.Get("vertical", vertical);
  r.Get("scrollSensitivity", scrollSensitivity);
  r.Ref("horizontalScrollbar", horizontalScrollbar);
  r.Ref("verticalScrollbar", verticalScrollbar);
  r.Get("autoHideScrollbars", autoHideScrollbars);
}

void ScrollRect::Link(Scrollbar* bar, Axis axis) {
  Linked& link = _linked[axis];
  // OnAfterAnimation calls this repeatedly, so an unchanged bar must return here or it would gain
  // another listener each time.
  if (link.bar.get() == bar) return;
  if (Scrollbar* old = link.bar.get()) old->onValueChanged.RemoveListener(link.listener);
  link.bar = bar;
  if (!bar) return;
  // The bar can outlive this view; the weak reference turns its listener into a no-op once the
  // view is gone.
  Weak<ScrollRect> self(this);
  link.listener = bar->onValueChanged.AddListener([self, axis](float v) {
    if (self) self->SetNormalizedPosition(axis, v);
  });
}

void ScrollRect::OnCreate() {
  Link(horizontalScrollbar, Horizontal);
  Link(verticalScrollbar, Vertical);
}

void ScrollRect::OnAfterAnimation() {
  Link(horizontalScrollbar, Horizontal);
  Link(verticalScrollbar, Vertical);
  UpdateScrollbar(horizontalScrollbar, Horizontal);
  UpdateScrollbar(verticalScrollbar, Vertical);
}

}  // namespace platform
