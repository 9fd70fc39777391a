#pragma once
#include <memory>

#include "platform/Math.h"

namespace platform {

class AudioClip;
class AudioSystem;

// One playing channel of the audio device, owned by the source that plays through it. Positions
// are relative to the listener, in the game's axes (x right, y up, z forward).
class AudioVoice {
 public:
  AudioVoice(AudioSystem& system, unsigned id);
  ~AudioVoice();
  AudioVoice(const AudioVoice&) = delete;
  AudioVoice& operator=(const AudioVoice&) = delete;

  // Plays clip from offset seconds (held back while the listener is paused).
  void Start(const std::shared_ptr<const AudioClip>& clip, float offset, bool loop);
  void Pause();
  void Resume();
  void Stop();
  void SetLoop(bool loop);
  void SetOffset(float seconds);
  void SetPitch(float pitch);
  void SetGain(float gain);
  void SetPosition(Vector3 relative);

  float offset() const;
  // It was playing and reached the end of its clip.
  bool finished() const;
  bool wantsToPlay() const { return _playing; }

  // The audio system's side: the listener's pause, and the device closing first.
  void HoldForListener(bool paused);
  void Invalidate();

 private:
  bool live() const { return _id != 0; }

  AudioSystem* _system;
  unsigned _id;
  bool _playing = false;
  std::shared_ptr<const AudioClip> _clip;
};

}  // namespace platform
