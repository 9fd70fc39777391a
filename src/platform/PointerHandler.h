#pragma once
#include "platform/PointerEventData.h"

namespace platform {

// A component that takes pointer events. pointerEvents() names the events it takes; each event
// goes to the nearest component at or above the object under the pointer that takes it.
class PointerHandler {
 public:
  enum Event : unsigned {
    Down = 1, Up = 2, Click = 4, Enter = 8, Exit = 16, BeginDrag = 32, Drag = 64, EndDrag = 128,
    Scroll = 256
  };
  virtual ~PointerHandler() = default;
  virtual unsigned pointerEvents() const = 0;

  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  // A press and release over the same handler.
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnPointerEnter(const PointerEventData&) {}
  virtual void OnPointerExit(const PointerEventData&) {}
  // Once the pointer has moved the drag threshold away from where it was pressed.
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
  // The mouse wheel turned over the handler (scrollDelta in notches).
  virtual void OnScroll(const PointerEventData&) {}
};

}  // namespace platform
