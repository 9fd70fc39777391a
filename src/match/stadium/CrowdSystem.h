#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform
class Ball;
class GameSettings;
class SpriteAnimator;

// The crowd: an ambience played clip after clip for the whole match, reactions to near misses
// and cheers after goals, paused with the match, and the flip-books of the crowd's sprites.
// Registers as Game::crowd.
class CrowdSystem : public platform::Component {
 public:
  std::vector<std::shared_ptr<platform::AudioClip>> crowdSounds;
  std::vector<std::shared_ptr<platform::AudioClip>> reactionSounds;
  std::vector<std::shared_ptr<platform::AudioClip>> highGoalSounds;
  std::vector<std::shared_ptr<platform::AudioClip>> lowGoalSounds;

  Ball* ball() const;
  void OnGameStarted();
  void PauseSound();
  void ResumeSound();
  // A reaction when the ball's last kick was a fast shot at goal that ends near the goal.
  void CheckAndPlayReactionSound(float maxGoalDistance);
  void PlayGoalSound(bool isHomeGoal);
  // Ambience volume, and which crowd layers the object detail keeps.
  void ApplyGameSettings(const GameSettings& settings);
  static std::shared_ptr<platform::AudioClip> GetRandomSound(const std::vector<std::shared_ptr<platform::AudioClip>>& list);
  // A random clip other than exempt; exempt itself only when the list holds nothing else.
  static std::shared_ptr<platform::AudioClip> GetRandomSound(const std::vector<std::shared_ptr<platform::AudioClip>>& list,
                                                             const std::shared_ptr<platform::AudioClip>& exempt);
  bool isAmbienceRunning() const { return _gameStarted; }
  bool isAnimated() const { return _animated; }
  const std::vector<SpriteAnimator*>& crowdAnimators() const { return _crowdAnimators; }

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnFrame() override;

 private:
  void PlayOn(platform::AudioSource* source, const std::shared_ptr<platform::AudioClip>& clip, float baseVolume);

  platform::AudioSource* _audio1 = nullptr;
  platform::AudioSource* _audio2 = nullptr;
  int _crowdSoundId = 0;
  bool _animated = false;
  bool _gameStarted = false;
  std::vector<SpriteAnimator*> _crowdAnimators;
};
