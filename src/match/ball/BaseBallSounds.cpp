// The ball's kick, post and board sounds.
#include "match/ball/BaseBall.h"

#include <memory>
#include <vector>

#include "data/GameSettings.h"
#include "foundation/util/Utils.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"

using platform::Vector3;

namespace {
// A kick sound needs a ball faster than this (m/s) and this long (s) since the last ball sound;
// it is as loud as the ball's speed over the full-volume speed (m/s).
constexpr float kKickSoundSpeed = 10;
constexpr float kSoundGap = 0.1f;
constexpr float kFullVolumeSpeed = 25;
// Ball sounds are fully placed in the scene and keep their full volume within this distance (m).
constexpr float kSpatialBlend = 1;
constexpr float kSoundMinDistance = 8;

float EffectVolume(float value) { return GameSettings::data ? GameSettings::data->GetEffectSoundVolume(value) : 0; }
}  // namespace

void BaseBall::PlayKickSound() {
  if (Now() < _lastSoundTime + kSoundGap || moveSpeed() < kKickSoundSpeed || kickSounds.empty()) return;
  std::vector<std::shared_ptr<platform::AudioClip>> others;
  for (auto& c : kickSounds)
    if (c != _lastKickSound) others.push_back(c);
  if (others.empty()) return;
  _lastKickSound = Utils::RandomItem(others);
  PlaySound(_lastKickSound, moveSpeed() / kFullVolumeSpeed);
}

void BaseBall::PlaySound(const std::shared_ptr<platform::AudioClip>& clip, float volume) {
  if (!audio || !clip || (audio->isPlaying() && audio->clip() == clip)) return;
  _lastSoundTime = Now();
  audio->SetLoop(false);
  audio->SetClip(clip);
  audio->SetVolume(EffectVolume(volume));
  audio->SetSpatialBlend(kSpatialBlend);
  audio->SetMinDistance(kSoundMinDistance);
  audio->Play();
}
