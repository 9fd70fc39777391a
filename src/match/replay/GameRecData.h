#pragma once
#include "platform/Math.h"

// One recorded frame of the match, as the ball and the camera replay it.
struct GameRecData {
  platform::Vector3 camPosition{0};
  platform::Vector3 ballPosition{0};
  platform::Vector3 ballVelocity{0};
};
