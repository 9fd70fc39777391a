/*
 * Keeps the volume and pause shared by all listeners and registers the enabled listener with the
 * current AudioSystem. Settings are stored even when no system exists.
 */
#include "platform/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "platform/AudioSystem.h"

namespace platform {

AudioListener::Settings AudioListener::_settings;

AudioListener::~AudioListener() { Leave(); }

float AudioListener::volume() { return _settings.volume; }

void AudioListener::SetVolume(float volume) {
  // A volume that isn't finite becomes full volume, not silence.
  _settings.volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
  if (AudioSystem* s = AudioSystem::current()) s->ApplyListenerSettings();
}

bool AudioListener::pause() { return _settings.pause; }

void AudioListener::SetPause(bool pause) {
  _settings.pause = pause;
  if (AudioSystem* s = AudioSystem::current()) s->ApplyListenerSettings();
}

void AudioListener::OnEnable() {
  _system = AudioSystem::current();
  if (_system) _system->SetListener(this);
}

void AudioListener::OnDisable() { Leave(); }

void AudioListener::Leave() {
  // Another listener may have taken over since, and must not be removed.
  if (_system && _system->listener() == this) _system->SetListener(nullptr);
  _system = nullptr;
}

}  // namespace platform
