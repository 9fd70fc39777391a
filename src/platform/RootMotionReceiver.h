#pragma once

namespace platform {

class Animator;

// Implemented by a component beside an Animator that moves the body itself: when one is
// present the animator hands it the frame's root motion (deltaPosition, velocity,
// deltaRotation, rootRotation) instead of applying it.
class RootMotionReceiver {
 public:
  virtual ~RootMotionReceiver() = default;
  virtual void OnAnimatorMove(Animator& animator) = 0;
};

}  // namespace platform
