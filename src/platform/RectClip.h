#pragma once
#include "platform/Component.h"

namespace platform {

// Clips the drawing of everything below its object to its rectangle (the screen-aligned box
// around it), and hides the clipped parts from pointers; scroll lists sit inside one.
class RectClip : public Component {};

}  // namespace platform
