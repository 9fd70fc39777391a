#pragma once

// The animator values a footballer's code last set, kept beside the animator so that a replay
// can put the same parameters back.
struct PlayerAnimatorParameters {
  bool idle = false;
  bool holding = false;
  bool dribbling = false;
  bool guard = false;
  bool moving = false;
  bool motion = false;
  float speed = 0;
  float angularSpeed = 0;
  float direction = 0;
  float directionA = 0;
  float speedDampTime = 0;
  float angularSpeedDampTime = 0;
  float directionDampTime = 0;
};
