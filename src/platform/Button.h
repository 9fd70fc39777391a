#pragma once
#include "platform/ClickEvent.h"
#include "platform/Widget.h"

namespace platform {

// A clickable interface element. While interactable (and every canvas group above allows
// interaction) a click runs onClick; its target graphic is tinted as every widget's is.
class Button : public Widget {
 public:
  ClickEvent onClick;

  // Runs the click as a pointer would.
  void Press();

  unsigned pointerEvents() const override { return Widget::pointerEvents() | Click; }
  void OnPointerClick(const PointerEventData&) override;
  void Read(const ContentReader& r) override;
};

}  // namespace platform
