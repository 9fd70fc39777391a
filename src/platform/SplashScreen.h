#pragma once
#include <memory>
#include <string>

namespace platform {

class SceneObject;
class UIBatcher;

// The engine's start-up logo: the game's title in bold italic capitals on navy with a lime ball
// mark, covering everything, fading out over its last moments.
class SplashScreen {
 public:
  explicit SplashScreen(std::string title = {});
  ~SplashScreen();
  // Draws over the current target at time (real seconds) of a splash lasting duration.
  void Draw(UIBatcher& batcher, double time, double duration);
  // Opacity at that time: full, then fading to nothing over the last quarter second.
  static float Opacity(double time, double duration);

 private:
  void Build();
  std::string _title;
  std::unique_ptr<SceneObject> _root;
};

}  // namespace platform
