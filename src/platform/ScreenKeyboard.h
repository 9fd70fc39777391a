#pragma once

namespace platform {

// The system's on-screen keyboard, opened while an input field is being edited. Desktops type
// on their own keyboard, so there it does nothing; on a phone it shows or hides the keyboard,
// whose typing then arrives as Input::inputString.
class ScreenKeyboard {
 public:
  static void SetOpen(bool open);
};

}  // namespace platform
