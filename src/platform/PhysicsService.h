#pragma once
#include "platform/EngineService.h"

namespace platform {

// Steps the shared physics world (and any local one that asks for it) at the engine's fixed
// step, then, each frame before the after-animation calls, places interpolating bodies between
// their last two steps.
class PhysicsService : public EngineService {
 public:
  PhysicsService();
  void FixedStep(Engine& engine) override;
  void Animate(Engine& engine) override;
};

}  // namespace platform
