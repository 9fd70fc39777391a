/*
 * Turns each parameter name into an int once, at static initialisation, so that callers such as
 * BallController pass the ready hash to the animator instead of a string.
 */
#pragma once
#include "platform/Animator.h"

// The hashes of the footballer animator's parameter names.
class AnimParam {
 public:
  static inline const int Idle = platform::Animator::StringToHash("Idle");
  static inline const int Holding = platform::Animator::StringToHash("Holding");
  // A name hash, unlike AnimLayer::Dribbling, which is layer index 1; both are ints, so the
  // compiler accepts a mix-up.
  static inline const int Dribbling = platform::Animator::StringToHash("Dribbling");
  static inline const int Guard = platform::Animator::StringToHash("Guard");
  static inline const int Moving = platform::Animator::StringToHash("Moving");
  static inline const int Motion = platform::Animator::StringToHash("Motion");
  static inline const int Input = platform::Animator::StringToHash("Input");
  static inline const int TurnUp = platform::Animator::StringToHash("TurnUp");
  static inline const int Speed = platform::Animator::StringToHash("Speed");
  static inline const int AngularSpeed = platform::Animator::StringToHash("AngularSpeed");
  static inline const int Direction = platform::Animator::StringToHash("Direction");
  static inline const int DirectionA = platform::Animator::StringToHash("DirectionA");
  // BallController reads 1 as left and 2 as right; at any other value it falls back on its own
  // stored foot.
  static inline const int Foot = platform::Animator::StringToHash("Foot");
  static inline const int TurnDir = platform::Animator::StringToHash("TurnDir");
};
