/*
 * Opens the default OpenAL device, hands out voices and shares one sample buffer per clip between
 * them. The mixer exists only once device and context both work; a null mixer is what the other
 * methods take as silent. Sources own the voices, while the system holds plain pointers that each
 * voice removes through Forget when it dies. At the end of a frame the listener's volume and pause
 * are passed on and the buffers of dead clips are deleted.
 */
#include "platform/AudioSystem.h"

#include <cstdlib>
#include <filesystem>

#include <AL/al.h>
#include <AL/alc.h>

#include <unordered_map>

#include "platform/AudioClip.h"
#include "platform/AudioListener.h"
#include "platform/AudioVoice.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace platform {

struct AudioSystem::Mixer {
  struct Buffer {
    // Weak, so that the cache does not keep a clip alive; its expiry is the signal to delete the
    // buffer.
    std::weak_ptr<const AudioClip> clip;
    ALuint id = 0;
  };
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::string name;
  std::unordered_map<std::uint64_t, Buffer> buffers;

  // The order matters: buffers need the current context, the context must be released before it is
  // destroyed, and the device closes last.
  ~Mixer() {
    for (auto& [serial, b] : buffers) alDeleteBuffers(1, &b.id);
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }
};

namespace {
// A machine without sound (a build server) is normal: don't let the audio libraries probe for
// devices that cannot be there and complain about each one.
bool MaySoundExist() {
  namespace fs = std::filesystem;
  // With an error code, a path that cannot be examined counts as absent instead of throwing.
  std::error_code ec;
  if (fs::exists("/dev/snd", ec)) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return false;
  return fs::exists(fs::path(runtime) / "pulse" / "native", ec) || fs::exists(fs::path(runtime) / "pipewire-0", ec);
}

std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)> OpenDefaultDevice() {
  // The final 0 keeps a log level the user has already set.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  // A driver chosen through the environment is tried even when no sound device or server socket
  // was found.
  if (!MaySoundExist() && !std::getenv("ALSOFT_DRIVERS")) return {nullptr, alcCloseDevice};
  return {alcOpenDevice(nullptr), alcCloseDevice};
}
}  // namespace

AudioSystem::AudioSystem(Output output) {
  if (output == Output::Silent) return;
  auto device = OpenDefaultDevice();
  if (!device) {
    Log::Info("no audio device: sound is off");
    return;
  }
  ALCcontext* context = alcCreateContext(device.get(), nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    Log::Warning("the audio device cannot be used: sound is off");
    if (context) alcDestroyContext(context);
    return;
  }
  _mixer = std::make_unique<Mixer>();
  // Until here the local pointer closes the device on every early return; from now on the mixer
  // does.
  _mixer->device = device.release();
  _mixer->context = context;
  const ALCchar* name = alcGetString(_mixer->device, ALC_DEVICE_SPECIFIER);
  _mixer->name = name ? name : "";
  alDistanceModel(AL_NONE);  // sources compute their own distance gain
  Log::Info("audio device: " + _mixer->name);
}

AudioSystem::~AudioSystem() {
  // Runs while the mixer is still alive, so the device sources can be deleted. The voice objects
  // stay with their owners and do nothing from then on.
  for (AudioVoice* v : _voices) v->Invalidate();
  _voices.clear();
  if (_listener) _listener->DetachFromSystem();
}

AudioSystem* AudioSystem::current() { return Engine::current ? Engine::current->service<AudioSystem>() : nullptr; }

bool AudioSystem::hasDevice() const { return _mixer != nullptr; }
std::string AudioSystem::deviceName() const { return _mixer ? _mixer->name : std::string(); }

void AudioSystem::EndFrame(Engine&) {
  ApplyListenerSettings();
  DeleteUnusedBuffers();
}

void AudioSystem::SetListener(AudioListener* listener) {
  // Only a different listener loses its link to the system. Null is allowed, and sound is then
  // heard from the origin.
  if (_listener && _listener != listener) _listener->DetachFromSystem();
  _listener = listener;
}

Vector3 AudioSystem::listenerPosition() const {
  return _listener ? _listener->transform().position() : Vector3(0);
}

Quaternion AudioSystem::listenerRotation() const {
  return _listener ? _listener->transform().rotation() : Quaternion(1, 0, 0, 0);
}

void AudioSystem::ApplyListenerSettings() {
  // The applied volume starts at -1, outside the valid range, so the first call passes the real
  // one on.
  if (_mixer && _appliedVolume != AudioListener::volume()) {
    _appliedVolume = AudioListener::volume();
    alListenerf(AL_GAIN, _appliedVolume);
  }
  // Acts on changes only, because playing an OpenAL source that already plays restarts it.
  if (_appliedPause == AudioListener::pause()) return;
  _appliedPause = AudioListener::pause();
  for (AudioVoice* v : _voices) v->HoldForListener(_appliedPause);
}

std::unique_ptr<AudioVoice> AudioSystem::CreateVoice() {
  if (!_mixer) return nullptr;
  // Clears any older error, so the check below sees only this call's.
  alGetError();
  ALuint id = 0;
  alGenSources(1, &id);
  if (alGetError() != AL_NO_ERROR || id == 0) {
    if (!_voiceLimitLogged) Log::Warning("every audio voice is in use: further sounds are silent");
    _voiceLimitLogged = true;
    return nullptr;
  }
  // Positions arrive already relative to the listener, so OpenAL's own listener pose is never set.
  alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
  auto voice = std::make_unique<AudioVoice>(*this, id);
  _voices.push_back(voice.get());
  return voice;
}

void AudioSystem::Forget(AudioVoice& voice) { std::erase(_voices, &voice); }

// Uploads a clip at its first use and returns the same buffer afterwards; 0 means no device, no
// clip or a failed upload.
unsigned AudioSystem::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
  if (!_mixer || !clip) return 0;
  auto& buffers = _mixer->buffers;
  if (auto it = buffers.find(clip->serial()); it != buffers.end()) return it->second.id;
  alGetError();
  ALuint id = 0;
  alGenBuffers(1, &id);
  // OpenAL places only mono buffers in space; a stereo clip still fades with distance but has no
  // direction.
  ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  const auto& data = clip->data();
  alBufferData(id, format, data.data(), static_cast<ALsizei>(data.size() * sizeof(data[0])), clip->frequency());
  if (alGetError() != AL_NO_ERROR) {
    Log::Warning("sound " + clip->name() + " could not be handed to the audio device");
    if (id) alDeleteBuffers(1, &id);
    // The failure is not cached, so the next start tries the upload again.
    return 0;
  }
  buffers[clip->serial()] = {clip, id};
  return id;
}

void AudioSystem::DeleteUnusedBuffers() {
  if (!_mixer) return;
  // A voice keeps its clip alive while the buffer is attached, so an expired clip is unused.
  std::erase_if(_mixer->buffers, [](auto& entry) {
    if (!entry.second.clip.expired()) return false;
    alDeleteBuffers(1, &entry.second.id);
    return true;
  });
}

}  // namespace platform
