#pragma once
#include <string>

namespace platform {

// The handle of an asynchronous scene load; done once the scene is built and active.
class SceneLoad {
 public:
  explicit SceneLoad(std::string scene, bool additive) : _scene(std::move(scene)), _additive(additive) {}
  const std::string& scene() const { return _scene; }
  bool additive() const { return _additive; }
  bool isDone() const { return _done; }
  float progress() const { return _progress; }
  bool failed() const { return _failed; }

  // Scene manager side.
  void SetProgress(float p) { _progress = p; }
  void Finish(bool ok) {
    _done = true;
    _failed = !ok;
    _progress = 1;
  }

 private:
  std::string _scene;
  bool _additive;
  bool _done = false;
  bool _failed = false;
  float _progress = 0;
};

}  // namespace platform
