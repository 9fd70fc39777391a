#pragma once
#include "platform/AnimationEvent.h"

namespace platform {

// Implemented by components beside an Animator that want its clips' events, delivered after
// the frame's pose is written.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual void OnAnimationEvent(const AnimationEvent& e) = 0;
};

}  // namespace platform
