#pragma once
#include "platform/Component.h"
#include "platform/PointerHandler.h"
#include "platform/Weak.h"

namespace platform {

class RectTransform;
class Scrollbar;

// A view onto content larger than itself: the content rect moves inside the viewport when the
// pointer drags it (a mouse drag as a finger's) or the mouse wheel turns over it, held so that
// it never leaves a gap at either end. Scrollbars, when linked, show the part in sight and move
// the content when dragged. The offset along an axis is how far the content has moved from its
// start (its top, or its left edge), in layout units.
class ScrollRect : public Component, public PointerHandler {
 public:
  enum Axis { Horizontal = 0, Vertical = 1 };

  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;  // the object's own rect when absent
  bool horizontal = false;
  bool vertical = true;
  float scrollSensitivity = 60;  // layout units per wheel notch
  Scrollbar* horizontalScrollbar = nullptr;
  Scrollbar* verticalScrollbar = nullptr;
  bool autoHideScrollbars = true;  // a scrollbar shows only while there is something to scroll

  float GetOffset(Axis axis) const;
  // How far the content can move along the axis: its length beyond the view's, or 0.
  float GetScrollableLength(Axis axis) const;
  // The offset held within 0 and the scrollable length.
  void SetOffset(Axis axis, float offset);
  // 0 at the start, 1 at the end; 0 when nothing can scroll.
  float GetNormalizedPosition(Axis axis) const;
  void SetNormalizedPosition(Axis axis, float position);
  bool isDragging() const { return _dragging; }

  unsigned pointerEvents() const override { return BeginDrag | Drag | EndDrag | Scroll; }
  void OnBeginDrag(const PointerEventData& d) override;
  void OnDrag(const PointerEventData& d) override;
  void OnEndDrag(const PointerEventData& d) override;
  void OnScroll(const PointerEventData& d) override;

  void Read(const ContentReader& r) override;
  void OnCreate() override;
  void OnAfterAnimation() override;

 private:
  RectTransform* View() const;
  bool Allows(Axis axis) const { return axis == Horizontal ? horizontal : vertical; }
  void UpdateScrollbar(Scrollbar* bar, Axis axis);
  Vector2 PointerInView(Vector2 screen) const;
  // Listens to the scrollbar of the axis (again when another one is set).
  void Link(Scrollbar* bar, Axis axis);

  struct Linked {
    Weak<Scrollbar> bar;
    int listener = 0;
  };
  Linked _linked[2];

  bool _dragging = false;
  Vector2 _dragStartPointer{0};
  Vector2 _dragStartOffset{0};
};

}  // namespace platform
