/*
 * Runs the match's crowd on two audio sources: one carries the ambience, the other both shot
 * reactions and goal cheers. OnCreate finds the sources; OnGameStarted must follow before OnFrame
 * plays or animates anything, as it sets both flags and gathers the flip-books. From then on
 * OnFrame starts the next ambience clip once the last has ended and steps the flip-books. Sounds
 * go through PlayOn, which passes a base volume through the game settings.
 */
#include "data/GameSettings.h"
#include "match/stadium/CrowdSystem.h"

#include "data/MatchData.h"
#include "data/OrgData.h"
#include "footballers/player/Player.h"
#include "foundation/util/Utils.h"
#include "match/Game.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/stadium/SpriteAnimator.h"
#include "match/team/Team.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Random.h"

namespace {
// Gives 0, so silence, while no game settings exist.
float EffectVolume(float value) { return GameSettings::data ? GameSettings::data->GetEffectSoundVolume(value) : 0; }
// Replaces the whole list. A path whose clip does not load is skipped, so an index here can differ
// from the authored one.
void ReadClips(const platform::ContentReader& r, const char* key, std::vector<std::shared_ptr<platform::AudioClip>>& out) {
  std::vector<std::string> paths;
  r.Get(key, paths);
  out.clear();
  for (auto& p : paths)
    if (auto clip = platform::AudioClip::Load(p)) out.push_back(clip);
}
}  // namespace

Ball* CrowdSystem::ball() const { return Game::ball.get(); }

void CrowdSystem::Read(const platform::ContentReader& r) {
  ReadClips(r, "crowdSounds", crowdSounds);
  ReadClips(r, "reactionSounds", reactionSounds);
  ReadClips(r, "highGoalSounds", highGoalSounds);
  ReadClips(r, "lowGoalSounds", lowGoalSounds);
}

void CrowdSystem::OnCreate() {
  Game::crowd = this;
  _animated = false;
  _gameStarted = false;
  _crowdSoundId = 0;
  _audio1 = GetComponent<platform::AudioSource>();
  // Without a soundObj child _audio2 stays null, and PlayOn then drops reactions and cheers while
  // the ambience still plays.
  if (auto* child = transform().Find("soundObj")) _audio2 = child->object().GetComponent<platform::AudioSource>();
}

void CrowdSystem::OnGameStarted() {
  _animated = true;
  _gameStarted = true;
  _crowdSoundId = crowdSounds.empty() ? 0 : platform::Random::Range(0, static_cast<int>(crowdSounds.size()));
  // Emptied first so that a second start does not keep the sprites of the previous one.
  _crowdAnimators.clear();
  platform::Engine* engine = platform::Engine::current;
  if (platform::SceneObject* crowds = engine ? engine->Find("crowds") : nullptr)
    crowds->GetComponentsInChildren(_crowdAnimators);
}

void CrowdSystem::OnFrame() {
  // The pause test comes first so that a source silenced by the pause is not taken for one whose
  // clip has ended.
  if (_gameStarted && !Game::isPaused() && _audio1 && !_audio1->isPlaying() && !crowdSounds.empty()) {
    PlayOn(_audio1, crowdSounds[_crowdSoundId], 0.2f);
    // Wraps at the end of the list: with 3 clips and a start at 2 the order is 2, 0, 1, 2.
    _crowdSoundId = (_crowdSoundId + 1) % static_cast<int>(crowdSounds.size());
  }
  if (!_animated) return;
  // A flip-book the culling has switched off waits at its next frame.
  for (SpriteAnimator* a : _crowdAnimators)
    if (a->isActiveAndEnabled()) a->Animate();
}

void CrowdSystem::ApplyGameSettings(const GameSettings& settings) {
  // The base volume matches the one OnFrame plays the ambience with, so a settings change takes
  // effect in the middle of a clip.
  if (_audio1) _audio1->SetVolume(settings.GetEffectSoundVolume(0.2f));
  if (!_animated) return;
  // Detail 2 or more keeps every layer, detail 1 only layer 0, and anything lower hides them all.
  for (SpriteAnimator* a : _crowdAnimators)
    a->object().SetActive(settings.objectDetail >= 2 || (settings.objectDetail == 1 && a->layer == 0));
}

std::shared_ptr<platform::AudioClip> CrowdSystem::GetRandomSound(
    const std::vector<std::shared_ptr<platform::AudioClip>>& list) {
  return list.empty() ? nullptr : Utils::RandomItem(list);
}

std::shared_ptr<platform::AudioClip> CrowdSystem::GetRandomSound(
    const std::vector<std::shared_ptr<platform::AudioClip>>& list, const std::shared_ptr<platform::AudioClip>& exempt) {
  std::vector<std::shared_ptr<platform::AudioClip>> others;
  // Drops every copy of exempt: from A, B, A without A only B is left.
  for (auto& clip : list)
    if (clip != exempt) others.push_back(clip);
  return others.empty() ? GetRandomSound(list) : GetRandomSound(others);
}

void CrowdSystem::PlayOn(platform::AudioSource* source, const std::shared_ptr<platform::AudioClip>& clip,
                         float baseVolume) {
  if (!source || !clip) return;
  // A looping clip would never end, and OnFrame waits for the end before it moves to the next one.
  source->SetLoop(false);
  source->SetClip(clip);
  source->SetVolume(EffectVolume(baseVolume));
  source->SetSpatialBlend(0);
  source->Play();
}

void CrowdSystem::PauseSound() {
  for (auto* s : {_audio1, _audio2})
    if (s) s->Pause();
}

void CrowdSystem::ResumeSound() {
  for (auto* s : {_audio1, _audio2})
    if (s) s->UnPause();
}

void CrowdSystem::CheckAndPlayReactionSound(float maxGoalDistance) {
  Ball* b = ball();
  // A reaction never cuts off a reaction or cheer that is still sounding.
  if (!b || (_audio2 && _audio2->isPlaying()) || reactionSounds.empty()) return;
  const ShotInfo& shot = *b->shot;
  // The limit is exclusive and lower for headers: a header at 15 passes, a kick at 15 or at
  // exactly 18 does not.
  float minSpeed = shot.isHeadKick() ? 14.0f : 18.0f;
  if (shot.shotType != ShotType::Goal || shot.shotSpeed <= minSpeed || !shot.owner || !shot.owner->team) return;
  Goal* goal = shot.owner->team->rivalGoal();
  if (goal && goal->Distance(b->position()) < maxGoalDistance) PlayOn(_audio2, GetRandomSound(reactionSounds), 0.4f);
}

void CrowdSystem::PlayGoalSound(bool isHomeGoal) {
  const MatchData* match = Game::match.get();
  // The low cheer is for friendlies, league matches at organisation level 2 or above, and away
  // goals in a double round. Without a match record the high one is used.
  bool low = match && (match->isFriendlyMatch || (match->IsLeagueMatch() && match->org() && match->org()->level >= 2) ||
                       (!isHomeGoal && match->IsDoubleRound()));
  const auto& list = low ? lowGoalSounds : highGoalSounds;
  // Unlike a reaction, a cheer does not wait: it takes over _audio2 even while that is playing.
  PlayOn(_audio2, GetRandomSound(list), 0.8f);
}
