#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"

namespace platform {

class AudioClip;
class AudioVoice;

// Plays clips. Spatial blend 0 is heard flat (the same everywhere), 1 fully from the object's
// position, fading from the minimum to the maximum distance. Playback runs on real time and
// follows the object's transform. Disabling the component stops it.
// Authored fields: clip (content path), loop, volume, pitch, spatialBlend, minDistance,
// maxDistance, mute, playOnAwake.
class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  void Read(const ContentReader& reader) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnAfterAnimation() override;

  const std::shared_ptr<AudioClip>& clip() const { return _clip; }
  void SetClip(std::shared_ptr<AudioClip> clip);  // stops the current clip

  void Play();  // from the start (or from time, when set while stopped)
  void Pause();
  void UnPause();
  void Stop();
  // Plays clip once over whatever plays already; Stop ends these too.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

  // The clip plays and is not paused (one-shots do not count).
  bool isPlaying() const { return _playing && !_paused; }
  float time() const { return _time; }  // seconds into the clip
  void SetTime(float seconds);
  int oneShotCount() const { return static_cast<int>(_oneShots.size()); }

  bool loop() const { return _loop; }
  void SetLoop(bool loop);
  float volume() const { return _volume; }
  void SetVolume(float volume);  // 0 to 1
  float pitch() const { return _pitch; }
  void SetPitch(float pitch);  // 0 to 3; also the playback speed
  float spatialBlend() const { return _spatialBlend; }
  void SetSpatialBlend(float blend);  // 0 to 1
  float minDistance() const { return _minDistance; }
  void SetMinDistance(float distance);
  float maxDistance() const { return _maxDistance; }
  void SetMaxDistance(float distance);
  bool mute() const { return _mute; }
  void SetMute(bool mute);
  bool playOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool play) { _playOnAwake = play; }

  // The gain after volume, mute and distance (before the listener's volume), as of the last
  // update.
  float audibleGain() const { return _audibleGain; }
  // Sound reaches the device (false when running silent).
  bool hasVoice() const { return _voice != nullptr; }

 private:
  struct OneShot {
    std::shared_ptr<AudioClip> clip;
    std::unique_ptr<AudioVoice> voice;
    float volumeScale = 1;
    float remaining = 0;
    long startFrame = 0;
  };
  void Finish();
  void Advance(float seconds);
  bool AdvanceOneShot(OneShot& shot, float seconds);
  void UpdatePlacement();
  void ApplyTo(AudioVoice& voice, float volumeScale) const;
  bool Playable(const char* what) const;

  std::shared_ptr<AudioClip> _clip;
  std::unique_ptr<AudioVoice> _voice;
  std::vector<OneShot> _oneShots;
  float _time = 0;
  long _startFrame = -1;
  bool _playing = false, _paused = false;
  bool _loop = false, _mute = false, _playOnAwake = true;
  float _volume = 1, _pitch = 1, _spatialBlend = 0, _minDistance = 1, _maxDistance = 500;
  float _audibleGain = 1;
  Vector3 _relative{0};
};

}  // namespace platform
