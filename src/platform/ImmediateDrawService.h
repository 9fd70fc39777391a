#pragma once
#include "platform/EngineService.h"
#include "platform/UIBatcher.h"

namespace platform {

// Runs the immediate-mode drawing pass (see ImmediateDraw) over the screen each frame, after
// the rendering service has drawn the cameras and canvases; nothing without graphics.
class ImmediateDrawService : public EngineService {
 public:
  void Render(Engine& engine) override;

 private:
  UIBatcher _batcher;
};

}  // namespace platform
