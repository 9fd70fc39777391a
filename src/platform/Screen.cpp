/*
 * Stores the screen's size and derives a full-size safe area and an orientation from it; Set
 * overwrites both, so SetSafeArea and SetOrientation must follow it.
 */
#include "platform/Screen.h"

namespace platform {

Screen::State Screen::_state;

void Screen::Set(int width, int height, float dpi) {
  _state.width = width > 0 ? width : 1;
  _state.height = height > 0 ? height : 1;
  _state.dpi = dpi > 0 ? dpi : 96;
  _state.safeArea = {0, 0, static_cast<float>(_state.width), static_cast<float>(_state.height)};
  _state.orientation = _state.width >= _state.height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

}  // namespace platform
