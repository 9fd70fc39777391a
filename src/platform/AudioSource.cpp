/*
 * Keeps the playing state of one main clip and a list of overlapping one-shots, and mirrors both
 * onto device voices when the audio system can supply them. A sound without a voice is timed by
 * the frame clock instead, so it still progresses and ends. After animation, time advances first,
 * then gain and relative position are worked out, and last they go to the voices that remain. Play
 * and PlayOneShot place the sound before starting its voice, so it is never first heard with stale
 * gain.
 */
#include "platform/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/AudioClip.h"
#include "platform/AudioListener.h"
#include "platform/AudioSystem.h"
#include "platform/AudioVoice.h"
#include "platform/ContentReader.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace platform {

namespace {
// Enough for overlapping effects; a source that fires more drops its oldest.
constexpr size_t kMaxOneShots = 16;

// std::clamp would let NaN through, so NaN and infinities take the fallback: a pitch of 5 becomes
// 3, a pitch of NaN becomes 1.
float Clamped(float v, float lo, float hi, float fallback) {
  return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback;
}
}  // namespace

// Defined here because the header only forward-declares AudioVoice, and destroying a unique_ptr
// needs the whole type.
AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Read(const ContentReader& r) {
  std::string path;
  r.Get("clip", path);
  if (!path.empty()) _clip = AudioClip::Load(path);
  r.Get("loop", _loop);
  r.Get("mute", _mute);
  r.Get("playOnAwake", _playOnAwake);
  float v = _volume, p = _pitch, blend = _spatialBlend, lo = _minDistance, hi = _maxDistance;
  r.Get("volume", v);
  r.Get("pitch", p);
  r.Get("spatialBlend", blend);
  r.Get("minDistance", lo);
  r.Get("maxDistance", hi);
  // Going through the setters gives authored numbers the same limits as those set from code.
  SetVolume(v);
  SetPitch(p);
  SetSpatialBlend(blend);
  SetMinDistance(lo);
  SetMaxDistance(hi);
}

void AudioSource::OnEnable() {
  if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
  _voice.reset();  // hands the device's voice back for other sources
}

void AudioSource::OnAfterAnimation() {
  Advance(Time::unscaledDeltaTime());
  UpdatePlacement();
  if (_voice) ApplyTo(*_voice, 1);
  for (auto& shot : _oneShots)
    if (shot.voice) ApplyTo(*shot.voice, shot.volumeScale);
}

bool AudioSource::Playable(const char* what) const {
  if (isActiveAndEnabled()) return true;
  Log::Warning(std::string("cannot ") + what + " on " + name() + ": its audio source is disabled or inactive");
  return false;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == _clip) return;
  if (_playing) Stop();
  _clip = std::move(clip);
  _time = 0;
}

void AudioSource::Play() {
  if (!_clip || !Playable("play")) return;
  // A playing or paused clip restarts; a stopped one keeps the time from SetTime unless that is
  // the very end.
  if (_playing || _time >= _clip->length()) _time = 0;
  _playing = true;
  _paused = false;
  // The silent clock skips the frame a sound starts in, since that frame's delta covers time
  // before the call.
  _startFrame = Time::frameCount();
  if (!_voice)
    if (AudioSystem* s = AudioSystem::current()) _voice = s->CreateVoice();
  if (!_voice) return;
  UpdatePlacement();
  ApplyTo(*_voice, 1);
  _voice->Start(_clip, _time, _loop);
  if (!_voice->wantsToPlay()) _voice.reset();  // the device refused the clip: run silent
}

void AudioSource::Pause() {
  // Pausing an idle source is ignored, otherwise a later one-shot would start out held.
  if (_paused || (!_playing && _oneShots.empty())) return;
  _paused = true;
  if (_voice && _playing) {
    // Advance leaves the time alone while paused, so the exact offset is taken now.
    _time = _voice->offset();
    _voice->Pause();
  }
  for (auto& shot : _oneShots)
    if (shot.voice) shot.voice->Pause();
}

void AudioSource::UnPause() {
  if (!_paused) return;
  _paused = false;
  _startFrame = Time::frameCount();
  if (_voice && _playing) _voice->Resume();
  for (auto& shot : _oneShots)
    if (shot.voice) shot.voice->Resume();
}

void AudioSource::Stop() {
  _playing = false;
  _paused = false;
  _time = 0;
  // The main voice is kept for the next Play, while clearing the one-shots gives theirs back.
  if (_voice) _voice->Stop();
  _oneShots.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip || !Playable("play a sound")) return;
  // Dropping the oldest first also frees its voice before a new one is asked for.
  if (_oneShots.size() >= kMaxOneShots) _oneShots.erase(_oneShots.begin());
  OneShot shot{clip, nullptr, Clamped(volumeScale, 0, 1, 1), clip->length(), Time::frameCount()};
  if (AudioSystem* s = AudioSystem::current()) shot.voice = s->CreateVoice();
  if (shot.voice) {
    UpdatePlacement();
    ApplyTo(*shot.voice, shot.volumeScale);
    shot.voice->Start(clip, 0, false);
    if (!shot.voice->wantsToPlay()) shot.voice.reset();
    else if (_paused) shot.voice->Pause();
  }
  _oneShots.push_back(std::move(shot));
}

void AudioSource::SetTime(float seconds) {
  if (!_clip) return;
  _time = Clamped(seconds, 0, _clip->length(), 0);
  if (_voice && _playing) _voice->SetOffset(_time);
}

void AudioSource::SetLoop(bool loop) {
  _loop = loop;
  if (_voice) _voice->SetLoop(loop);
}

// The setters only store; the device hears the change at the next OnAfterAnimation.
void AudioSource::SetVolume(float volume) { _volume = Clamped(volume, 0, 1, 1); }
void AudioSource::SetPitch(float pitch) { _pitch = Clamped(pitch, 0, 3, 1); }
void AudioSource::SetSpatialBlend(float blend) { _spatialBlend = Clamped(blend, 0, 1, 0); }
void AudioSource::SetMinDistance(float distance) { _minDistance = Clamped(distance, 0, 1e6f, 1); }
void AudioSource::SetMaxDistance(float distance) { _maxDistance = Clamped(distance, 0, 1e6f, 500); }
void AudioSource::SetMute(bool mute) { _mute = mute; }

// Unlike Stop, this leaves the one-shots running when the main clip ends by itself.
void AudioSource::Finish() {
  _playing = false;
  _time = 0;
  if (_voice) _voice->Stop();
}

void AudioSource::Advance(float seconds) {
  bool held = _paused || AudioListener::pause();
  // Counted in clip seconds: 0.02 s at pitch 2 moves 0.04 s.
  float step = held ? 0.0f : seconds * _pitch;
  if (_playing && !_paused) {
    if (_voice) {
      if (_voice->finished()) Finish();
      else _time = _voice->offset();
    } else if (Time::frameCount() != _startFrame && step > 0) {
      // With a 2 s clip at 1.9, a step of 0.3 gives 2.2: looping wraps to 0.2, otherwise the clip
      // finishes.
      _time += step;
      float length = _clip->length();
      if (_time >= length) {
        if (_loop) _time = std::fmod(_time, length);
        else Finish();
      }
    }
  }
  std::erase_if(_oneShots, [&](OneShot& shot) { return AdvanceOneShot(shot, step); });
}

bool AudioSource::AdvanceOneShot(OneShot& shot, float step) {
  if (shot.voice) return shot.voice->finished();
  if (Time::frameCount() == shot.startFrame) return false;
  shot.remaining -= step;
  return shot.remaining <= 0;
}

void AudioSource::UpdatePlacement() {
  AudioSystem* s = AudioSystem::current();
  Vector3 from = s ? s->listenerPosition() : Vector3(0);
  Quaternion facing = s ? s->listenerRotation() : Quaternion(1, 0, 0, 0);
  // The inverse rotation turns the world offset into the listener's own axes.
  Vector3 relative = glm::inverse(facing) * (transform().position() - from);
  float distance = glm::length(relative);
  float nearest = std::max(_minDistance, 0.01f);
  // With distances 1 and 500, a source 4 away gets 0.25, and beyond 500 the gain stays at 0.002.
  // Raising the maximum to at least the nearest keeps the clamp's bounds in order.
  float attenuation = nearest / std::clamp(distance, nearest, std::max(_maxDistance, nearest));
  float blend = _spatialBlend;
  // At volume 1, blend 0.5 and attenuation 0.25 the gain is 0.5 + 0.125 = 0.625.
  _audibleGain = _mute ? 0.0f : _volume * (1 - blend + blend * attenuation);
  // Flat sound comes from straight ahead; the blend turns it towards the real direction.
  _relative = Vector3(0, 0, distance) * (1 - blend) + relative * blend;
}

void AudioSource::ApplyTo(AudioVoice& voice, float volumeScale) const {
  voice.SetGain(_audibleGain * volumeScale);
  voice.SetPitch(_pitch);
  voice.SetPosition(_relative);
}

}  // namespace platform
