/*
 * Turns a pointer click or a direct Press into onClick, unless the button is disabled, inactive or
 * not interactable.
 */
#include "platform/Button.h"

#include "platform/ContentReader.h"

namespace platform {

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke(object());
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Read(const ContentReader& r) {
  Widget::Read(r);
  onClick.Read(r, "onClick");
}

}  // namespace platform
