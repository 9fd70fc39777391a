#include "footballers/input/KeyBindings.h"

#include <string>

#include "platform/Input.h"

using namespace platform;

namespace {
struct Binding {
  const char* name;
  KeyCode key, alt;
};

// Left hand on WASD reaches the left column, right hand on the arrows the right one.
constexpr Binding kBindings[] = {
    {"Pass", KeyCode::J, KeyCode::Z},         {"Through", KeyCode::K, KeyCode::X},
    {"Shoot", KeyCode::L, KeyCode::C},        {"PressSprint", KeyCode::RightShift, KeyCode::LeftShift},
    {"Tackle", KeyCode::U, KeyCode::V},       {"Slide", KeyCode::I, KeyCode::B},
    {"Select", KeyCode::O, KeyCode::Q},
};
}  // namespace

void KeyBindings::Define() {
  for (const Binding& b : kBindings) {
    if (Input::HasAxis(b.name)) continue;
    InputAxisSetup setup;
    setup.positive = b.key;
    setup.altPositive = b.alt;
    // A held key's axis ramps to 1 in one second, as an on-screen button's does.
    setup.sensitivity = 1;
    Input::DefineAxis(b.name, setup);
  }
}
