#pragma once
#include "platform/Math.h"

namespace platform {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The size and shape of what the game draws on, in pixels. The window service sets it (the
// window's drawable, or the off-screen frame); desktop screens are landscape with no cut-outs.
class Screen {
 public:
  static int width() { return _state.width; }
  static int height() { return _state.height; }
  static float dpi() { return _state.dpi; }
  // The part not covered by notches or rounded corners, origin at the lower left.
  static Rect safeArea() { return _state.safeArea; }
  static ScreenOrientation orientation() { return _state.orientation; }

  // Window service and tests.
  static void Set(int width, int height, float dpi);
  static void SetSafeArea(Rect area) { _state.safeArea = area; }
  static void SetOrientation(ScreenOrientation o) { _state.orientation = o; }
  // Start-up state again, until the window service sets it.
  static void Reset() { _state = State{}; }

 private:
  struct State {
    int width = 1280, height = 720;
    float dpi = 96;
    Rect safeArea{0, 0, 1280, 720};
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  };
  static State _state;
};

}  // namespace platform
