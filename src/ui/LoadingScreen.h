#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ui/UIMenu.h"

namespace platform {
class SceneLoad;
class Text;
}  // namespace platform

// The persistent loading overlay: a spinner over the game while a delayed action or a scene
// load runs; it closes itself once the scene is there, or once the load has failed, which it
// reports in the dialog box.
class LoadingScreen : public UIMenu {
 public:
  static LoadingScreen* current;
  // Start-up state again: none.
  static void Reset() { current = nullptr; }

  static void Show(float time, std::function<void()> callback, bool showText);
  static void LoadScene(float time, const std::string& scene, bool async);
  static void Stop();
  static void ShowText(bool show);
  static bool isLoading();

  void OnCreate() override;
  void OnDestroy() override;

  bool loading() const { return _loading; }

 private:
  void Spin();
  platform::Routine DoLoading();
  platform::Routine DoDelayedCall(float time, std::function<void()> callback);
  platform::Routine DoDelayedLoad(float time);
  platform::Routine DoWatchLoad();
  static void ReportFailedLoad(const std::string& scene);

  platform::Text* _text = nullptr;
  platform::Transform* _icon1 = nullptr;
  platform::Transform* _icon2 = nullptr;
  std::string _scene;
  bool _async = false;
  bool _loading = false;
  std::shared_ptr<platform::SceneLoad> _load;
};
