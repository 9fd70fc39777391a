#pragma once
#include <memory>

namespace platform {

class SceneObject;
class UIBatcher;

// The engine's start-up logo: "TOUCHLINE" in bold italic on the game's navy with a lime ball
// mark, covering everything, fading out over its last moments.
class SplashScreen {
 public:
  SplashScreen();
  ~SplashScreen();
  // Draws over the current target at time (real seconds) of a splash lasting duration.
  void Draw(UIBatcher& batcher, double time, double duration);
  // Opacity at that time: full, then fading to nothing over the last quarter second.
  static float Opacity(double time, double duration);

 private:
  void Build();
  std::unique_ptr<SceneObject> _root;
};

}  // namespace platform
