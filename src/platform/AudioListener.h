#pragma once
#include "platform/Component.h"

namespace platform {

class AudioSystem;

// Where sound is heard from: put one on the camera's object. The volume and pause are global:
// they act on every sound whether or not a listener exists.
class AudioListener : public Component {
 public:
  ~AudioListener() override;

  static float volume();  // 0 to 1
  static void SetVolume(float volume);
  static bool pause();
  static void SetPause(bool pause);
  // Start-up state again: full volume, not paused.
  static void Reset() { _settings = Settings{}; }

  void OnEnable() override;
  void OnDisable() override;

  // The audio system's side.
  void DetachFromSystem() { _system = nullptr; }

 private:
  struct Settings {
    float volume = 1;
    bool pause = false;
  };
  static Settings _settings;
  void Leave();

  AudioSystem* _system = nullptr;
};

}  // namespace platform
