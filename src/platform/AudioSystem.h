#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/EngineService.h"
#include "platform/Math.h"

namespace platform {

class AudioClip;
class AudioListener;
class AudioVoice;

// Sound output. With no audio device (or Output::Silent) it runs silent: sources keep their
// whole state and their clocks still advance, nothing is heard.
class AudioSystem : public EngineService {
 public:
  enum class Output { Device, Silent };
  explicit AudioSystem(Output output = Output::Device);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The running engine's audio system, or nullptr.
  static AudioSystem* current();

  bool hasDevice() const;
  std::string deviceName() const;

  void EndFrame(Engine&) override;

  // The listener whose object's pose sources are heard from (the camera's, normally).
  void SetListener(AudioListener* listener);
  AudioListener* listener() const { return _listener; }
  Vector3 listenerPosition() const;
  Quaternion listenerRotation() const;
  // Applies the listener's static volume and pause to the device now.
  void ApplyListenerSettings();

  // Sources' side. CreateVoice gives nullptr when silent or when every voice is in use.
  std::unique_ptr<AudioVoice> CreateVoice();
  unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);
  int voicesInUse() const { return static_cast<int>(_voices.size()); }
  // Voices' side.
  void Forget(AudioVoice& voice);

 private:
  struct Mixer;
  void DeleteUnusedBuffers();

  std::unique_ptr<Mixer> _mixer;
  std::vector<AudioVoice*> _voices;
  AudioListener* _listener = nullptr;
  bool _appliedPause = false;
  float _appliedVolume = -1;
  bool _voiceLimitLogged = false;
};

}  // namespace platform
