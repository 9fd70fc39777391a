#pragma once
#include <memory>
#include <string>

#include "platform/EngineService.h"
#include "platform/FramePacer.h"
#include "platform/RenderTexture.h"
#include "platform/ShadowMap.h"
#include "platform/SplashScreen.h"
#include "platform/UIBatcher.h"

namespace platform {

// Draws each frame: the strongest light's shadow map (fitted to the main camera), the cameras in
// depth order (each into the screen or its render texture, skipping renderers outside its view),
// then the canvases, then the engine's splash screen while it lasts; never more than two frames
// ahead of the driver. Headless, the screen is an off-screen frame of the options' size. When
// the frame limit is reached it writes the last frame to the options' screenshot file.
class RenderService : public EngineService {
 public:
  explicit RenderService(Engine& engine);
  ~RenderService() override;

  bool available() const { return _available; }
  void Render(Engine& engine) override;

  // The last frame drawn, read back; nullptr without graphics.
  std::shared_ptr<Texture> CaptureFrame();
  // Writes the last frame as PNG; false (logged) when it cannot.
  bool SaveScreenshot(const std::string& path);
  int drawCalls() const { return _drawCalls; }
  // Frames handed to the driver that may not be drawn yet.
  int framesQueued() const { return _pacer.pending(); }
  const ShadowMap& shadowMap() const { return _shadowMap; }

 private:
  bool BindScreen();
  void DrawShadows();
  void DrawCameras();
  // Lines and textures drawn in code over the interface (charts).
  void DrawImmediatePass();

  bool _available = false;
  bool _headless = false;
  std::unique_ptr<RenderTexture> _frame;  // the headless screen
  UIBatcher _batcher;
  SplashScreen _splash;
  ShadowMap _shadowMap;
  FramePacer _pacer;
  int _drawCalls = 0;
};

}  // namespace platform
