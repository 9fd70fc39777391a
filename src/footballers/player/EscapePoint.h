#pragma once
#include "platform/Math.h"

// The gap an attacker runs into behind the defence; passPoint is where a pass should meet him.
struct EscapePoint {
  platform::Vector3 passPoint{0};
};
