#pragma once
#include <memory>
#include <string>
#include <vector>

#include "match/GameAction.h"
#include "match/GameEvent.h"
#include "match/GameState.h"
#include "match/Half.h"
#include "match/ShootoutStatus.h"
#include "match/Whistle.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform
class Ball;
class Goal;
class Pitch;
class Team;

// The rules driver of the match: its start, the play/stop gate, the current stoppage and the
// clock. Registers as Game::system.
class GameSystem : public platform::Component {
 public:
  Team* team1 = nullptr;
  Team* team2 = nullptr;
  bool timeActive = true;
  bool areasActive = true;
  bool goalActive = true;
  bool foulsActive = true;
  bool offsideActive = true;
  // Indexed by Whistle; the None entry is empty.
  std::vector<std::shared_ptr<platform::AudioClip>> whistleSounds;
  platform::AudioSource* audio = nullptr;
  std::shared_ptr<GameEvent> lastEvent;
  Team* kickOffTeam = nullptr;
  Half half = Half::None;
  bool isActive = false;
  bool isPenalty = false;
  bool isPenalties = false;
  bool isSerialModeActive = false;
  bool isTimeStarted = false;
  bool isPositioning = false;
  Team* attackingTeam = nullptr;
  Goal* activeGoal = nullptr;
  ShootoutStatus shootoutStatus = ShootoutStatus::None;
  bool isShootoutStarted = false;
  bool isShootoutCompleted = false;

  Ball* ball() const;
  Pitch* pitch() const;
  bool isShootoutModeActive() const;
  bool isPenaltyModeActive() const { return isPenalty || isPenalties; }
  bool isShootoutContinues() const { return isShootoutStarted && !isShootoutCompleted; }
  bool isGameContinue() const { return _gameContinue; }
  bool isGameStop() const { return !_gameContinue; }
  float gameContinueTime() const { return _gameContinueTime; }
  bool isCentre() const;
  bool isExit() const;
  // The ball's last position inside the pitch's ball area.
  platform::Vector3 activeBallPosition() const { return _activeBallPos; }

  // The play/stop gate.
  void ContinueGame();
  void StopGame();
  bool IsState(GameState state) const;
  bool IsAction(GameAction action) const { return isGameStop() && LastAction(action); }
  bool IsAction(GameAction a1, GameAction a2) const { return IsAction(a1) || IsAction(a2); }
  bool IsAction(GameAction a1, GameAction a2, GameAction a3) const { return IsAction(a1, a2) || IsAction(a3); }
  bool IsAction(GameAction a1, GameAction a2, GameAction a3, GameAction a4) const {
    return IsAction(a1, a2, a3) || IsAction(a4);
  }
  bool IsAction(float toleranceTime, GameAction action) const;
  bool IsAction(float toleranceTime, GameAction a1, GameAction a2) const {
    return IsAction(toleranceTime, a1) || IsAction(toleranceTime, a2);
  }
  bool IsAction(float toleranceTime, GameAction a1, GameAction a2, GameAction a3) const {
    return IsAction(toleranceTime, a1, a2) || IsAction(toleranceTime, a3);
  }

  // Plays the whistle 0.4 s of match time later.
  void PlayWhistle(Whistle type);

  // Match start: the pitch is dressed and the mode's opening runs. Ignored once active.
  void StartGame();
  void StartHalf(Half value);

  // Clock: real seconds of play map onto 45 game minutes per half.
  void ResetTime(Half value);
  void DoTime();
  // "m:ss".
  std::string GetTime() const;
  // The whole minute, never below 1.
  int GetMinute() const;
  std::string GetMinuteStr() const { return std::to_string(GetMinute()) + "'"; }
  void SetMinutes(int minutes);
  float minute() const { return _minute; }

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnFrame() override;

 private:
  bool LastAction(GameAction action) const { return lastEvent && lastEvent->action == action; }
  void UpdateActiveBallPosition();
  void DefineSides();

  bool _gameContinue = false;
  float _gameContinueTime = 0;
  float _time = 0;
  float _minute = 0;
  float _second = 0;
  float _millisecond = 0;
  float _halfTime = 0;
  int _extraTime = 0;
  platform::Vector3 _activeBallPos{0};
  std::shared_ptr<platform::AudioClip> _whistleSound;
};
