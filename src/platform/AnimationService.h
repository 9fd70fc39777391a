#pragma once
#include "platform/EngineService.h"

namespace platform {

// The engine's animation step: every enabled Animator, then every ClipPlayer, once a frame
// after the frame hooks and before the after-animation hooks.
class AnimationService : public EngineService {
 public:
  void Animate(Engine& engine) override;
};

}  // namespace platform
