/*
 * Drives one OpenAL source and keeps the owner's wish to play apart from what the device is doing.
 * The wish stays set while the listener's pause holds the sound, so HoldForListener knows what to
 * start again. An id of 0 marks a dead voice whose calls do nothing, which lets a source outlive
 * the audio system.
 */
#include "platform/AudioVoice.h"

#include <AL/al.h>

#include "platform/AudioClip.h"
#include "platform/AudioListener.h"
#include "platform/AudioSystem.h"

namespace platform {

AudioVoice::AudioVoice(AudioSystem& system, unsigned id) : _system(&system), _id(id) {}

AudioVoice::~AudioVoice() {
  if (!live()) return;
  alSourceStop(_id);
  // OpenAL will not delete a buffer that is still attached, so it is detached before the clip is
  // let go.
  alSourcei(_id, AL_BUFFER, 0);
  alDeleteSources(1, &_id);
  _system->Forget(*this);
}

void AudioVoice::Start(const std::shared_ptr<const AudioClip>& clip, float offset, bool loop) {
  if (!live()) return;
  // A buffer can't be swapped while the source plays or is paused.
  alSourceStop(_id);
  unsigned buffer = _system->BufferFor(clip);
  alSourcei(_id, AL_BUFFER, static_cast<ALint>(buffer));
  _clip = buffer ? clip : nullptr;
  _playing = buffer != 0;
  if (!_playing) return;
  SetLoop(loop);
  SetOffset(offset);
  if (!AudioListener::pause()) alSourcePlay(_id);
}

void AudioVoice::Pause() {
  // Clearing the wish keeps the end of a listener pause from resuming this voice.
  _playing = false;
  if (live()) alSourcePause(_id);
}

void AudioVoice::Resume() {
  if (!live() || !_clip) return;
  _playing = true;
  if (!AudioListener::pause()) alSourcePlay(_id);
}

void AudioVoice::Stop() {
  _playing = false;
  if (!live()) return;
  alSourceStop(_id);
  alSourcei(_id, AL_BUFFER, 0);
  _clip = nullptr;
}

void AudioVoice::SetLoop(bool loop) {
  if (live()) alSourcei(_id, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioVoice::SetOffset(float seconds) {
  if (live() && _clip) alSourcef(_id, AL_SEC_OFFSET, seconds);
}

void AudioVoice::SetPitch(float pitch) {
  // OpenAL requires a pitch above zero, so 0 becomes a near standstill.
  if (live()) alSourcef(_id, AL_PITCH, std::max(pitch, 0.001f));
}

void AudioVoice::SetGain(float gain) {
  if (live()) alSourcef(_id, AL_GAIN, std::max(gain, 0.0f));
}

void AudioVoice::SetPosition(Vector3 p) {
  // The device's axes are right-handed: its forward is -z.
  if (live()) alSource3f(_id, AL_POSITION, p.x, p.y, -p.z);
}

float AudioVoice::offset() const {
  ALfloat seconds = 0;
  if (live() && _clip) alGetSourcef(_id, AL_SEC_OFFSET, &seconds);
  return seconds;
}

bool AudioVoice::finished() const {
  if (!live() || !_playing) return false;
  ALint state = AL_INITIAL;
  alGetSourcei(_id, AL_SOURCE_STATE, &state);
  // A held sound reports paused or initial, so only a real end counts.
  return state == AL_STOPPED;
}

void AudioVoice::HoldForListener(bool paused) {
  if (!live() || !_playing) return;
  if (paused)
    alSourcePause(_id);
  else
    alSourcePlay(_id);
}

// Does not call Forget, as the system is walking its voice list and clears it afterwards.
void AudioVoice::Invalidate() {
  if (live()) {
    alSourceStop(_id);
    alSourcei(_id, AL_BUFFER, 0);
    alDeleteSources(1, &_id);
  }
  _id = 0;
  _system = nullptr;
  _clip = nullptr;
}

}  // namespace platform
