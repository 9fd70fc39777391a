#pragma once
#include <vector>

#include "footballers/PlayerRecData.h"
#include "platform/Math.h"

// One recorded frame of the match, as the ball, the camera and the footballers replay it.
struct GameRecData {
  platform::Vector3 camPosition{0};
  platform::Vector3 ballPosition{0};
  platform::Vector3 ballVelocity{0};
  std::vector<PlayerRecData> players;
};
