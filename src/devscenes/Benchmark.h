#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devscenes/BenchmarkSweep.h"
#include "platform/Component.h"
#include "platform/Weak.h"

namespace platform {
class Camera;
class Light;
class Material;
class MeshRenderer;
class Text;
class Toggle;
class Transform;
}  // namespace platform

// The rendering benchmark: the first stadium around a slowly turning camera, with switches for
// culling, motion, crowds, shadows, texture size, anti-aliasing, the stadium, the grass and the
// number of test objects. While it runs, the stadium's culling tests against its camera.
// Nobody at the controls (a headless run), it measures the frame rate with each option in
// turn and prints the figures.
class Benchmark : public platform::Component {
 public:
  static bool isActive;
  static platform::Weak<Benchmark> current;
  // Start-up state again: no benchmark running.
  static void Reset() {
    isActive = false;
    current = nullptr;
  }

  static constexpr int kObjectSets = 7;

  platform::Transform* eye = nullptr;
  platform::Camera* cam = nullptr;
  platform::Light* sceneLight = nullptr;
  platform::SceneObject* colliderBox = nullptr;
  platform::SceneObject* objs1 = nullptr;
  platform::SceneObject* objs2 = nullptr;
  platform::SceneObject* objs3 = nullptr;
  platform::SceneObject* objs4 = nullptr;
  platform::SceneObject* objs5 = nullptr;
  platform::SceneObject* objs6 = nullptr;
  platform::SceneObject* objs7 = nullptr;
  platform::MeshRenderer* grassRenderer = nullptr;
  std::shared_ptr<platform::Material> spriteMat;
  std::vector<std::shared_ptr<platform::Material>> grassMats;
  // The panel's switches; a missing one counts as on.
  platform::Toggle* culling = nullptr;
  platform::Toggle* motion = nullptr;
  platform::Toggle* crowds = nullptr;
  platform::Toggle* crowdAnim = nullptr;
  platform::Toggle* shadows = nullptr;
  platform::Toggle* highTexture = nullptr;
  platform::Toggle* antiAliasing = nullptr;
  platform::Toggle* stadium = nullptr;
  // The panel's choices: an index into grassMats, and how many object sets show (1..7).
  int grass = 0;
  int objs = 1;
  platform::Text* grassLabel = nullptr;
  platform::Text* objsLabel = nullptr;
  platform::Text* fpsLabel = nullptr;
  std::string stadiumScene = "_stadium1";
  // Frames measured per option in an unattended run (0: no measuring), after a few to settle.
  int sweepFrames = 0;
  int sweepWarmup = 4;

  bool isCullingOn() const;
  bool isMotion() const { return _isMotion; }
  bool isPaused() const { return _isPaused; }
  const BenchmarkSweep& sweep() const { return _sweep; }
  // The object sets objs1..objs7 in order.
  std::vector<platform::SceneObject*> objectSets() const;

  void Pause_Click();
  void Grass_Changed(int index);
  void Objs_Changed(int count);
  void NextGrass_Click();
  void NextObjs_Click();
  void Crowds_Changed(bool on);
  void Shadows_Changed(bool on);
  void Stadium_Changed(bool on);
  void Motion_Changed(bool on);
  void HighTexture_Changed(bool on);
  void AntiAliasing_Changed(bool on);
  // Starts measuring each option in turn, printing the figures as they come.
  void StartSweep();

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  // What the benchmark changes of the engine's settings, to be put back when it goes.
  struct SavedSettings {
    int targetFrameRate, sleepTimeout, antiAliasing, textureLimit;
    bool runInBackground;
    float timeScale;
  };
  void LoadStadium();
  void AddSweepSteps();
  void ShowFrameRate();

  std::vector<platform::SceneObject*> _crowds;
  bool _crowdsFound = false;
  bool _isPaused = true;
  bool _isMotion = false;
  platform::SceneObject* _stadium = nullptr;
  bool _stadiumFound = false;
  std::optional<SavedSettings> _saved;
  BenchmarkSweep _sweep;
  double _fpsSince = -1;
  int _fpsFrames = 0;
};
