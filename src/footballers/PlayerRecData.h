#pragma once
#include <vector>

#include "footballers/PlayerAnimatorParameters.h"
#include "footballers/PlayerAnimatorState.h"
#include "platform/Math.h"

class BasePlayer;

// One footballer in one recorded frame: where he stood and faced, where he looked, and his
// animator's parameters and layers.
struct PlayerRecData {
  BasePlayer* player = nullptr;
  platform::Vector3 lookPoint{0};
  platform::Vector3 bodyPosition{0};
  platform::Vector3 bodyDirection{0, 0, 1};
  PlayerAnimatorParameters animParameters;
  std::vector<PlayerAnimatorState> animStates;
};
