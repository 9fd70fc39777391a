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
float EffectVolume(float value) { return GameSettings::data ? GameSettings::data->GetEffectSoundVolume(value) : 0; }
}  // namespace

void BaseBall::PlayKickSound() {
  if (Now() < _lastSoundTime + 0.1f || moveSpeed() < 10 || kickSounds.empty()) return;
  std::vector<std::shared_ptr<platform::AudioClip>> others;
  for (auto& c : kickSounds)
    if (c != _lastKickSound) others.push_back(c);
  if (others.empty()) return;
  _lastKickSound = Utils::RandomItem(others);
  PlaySound(_lastKickSound, moveSpeed() / 25);
}

void BaseBall::PlaySound(const std::shared_ptr<platform::AudioClip>& clip, float volume) {
  if (!audio || !clip || (audio->isPlaying() && audio->clip() == clip)) return;
  _lastSoundTime = Now();
  audio->SetLoop(false);
  audio->SetClip(clip);
  audio->SetVolume(EffectVolume(volume));
  audio->SetSpatialBlend(1);
  audio->SetMinDistance(8);
  audio->Play();
}
