#pragma once
#include <functional>

#include "data/ControlMode.h"
#include "data/Difficulty.h"
#include "data/GameMode.h"
#include "data/MatchData.h"
#include "data/Weather.h"
#include "foundation/Ref.h"
#include "foundation/util/SafeInt.h"
#include "platform/Weak.h"

namespace platform {
class Component;
}
class Ball;
class CameraController;
class CrowdSystem;
class GameSystem;
class Pitch;
class Recorder;
class RankInfo;

// The match being played: its record, mode and weather, the pause, the user's experience points
// and the match's singleton components. Everything is static and outlives the match scene; the
// component references read as null once their scene is gone.
class Game {
 public:
  static platform::Weak<Ball> ball;
  static platform::Weak<CrowdSystem> crowd;
  static platform::Weak<Pitch> pitch;
  static platform::Weak<Recorder> recorder;
  static platform::Weak<GameSystem> system;
  static platform::Weak<CameraController> cam;
  static SafeInt xp;
  static Ref<MatchData> match;
  static Ref<MatchData> firstMatch;
  // Start-up state again: no match, no match components, not paused, clear weather.
  static void Reset();

  static bool isPaused() { return _isPaused; }
  static void SetIsPaused(bool value) { _isPaused = value; }
  static Weather weather() { return _weather; }
  static void SetWeather(Weather value) { _weather = value; }
  static GameMode mode() { return _mode; }
  static void SetMode(GameMode value) { _mode = value; }
  static int attackCount() { return _attackCount; }
  static void SetAttackCount(int value) { _attackCount = value; }

  // The match has started and has not been left.
  static bool isActive();
  static bool is3D();
  static bool is2D();
  // Real minutes of the whole match.
  static int matchTime();
  static Difficulty difficulty();
  static ControlMode controlMode();
  // Nobody at the controls (a headless or unattended run): the user's side plays by itself.
  static bool isUnattended();
  // Whether the touch joystick and buttons of normal play are on screen.
  static bool touchControlsShown();
  static bool isMatch() { return _mode == GameMode::Match; }
  static bool isAttackAndDefend() { return _mode == GameMode::AttackAndDefend; }
  static bool isPenalties() { return _mode == GameMode::Penalties; }
  static bool isFreeKicks() { return _mode == GameMode::FreeKicks; }
  static bool isNormalGame() { return isMatch() || isAttackAndDefend(); }
  static bool isShootoutGame() { return isPenalties() || isFreeKicks(); }
  // The recorder plays a replay.
  static bool isPlayback();

  // Before the match scene loads.
  static void Initialize(const Ref<MatchData>& match);
  // From the kit screen's play button.
  static void Start(GameMode mode);
  static void DefineWeather();
  static void DefineAttackCount();
  static void Pause();
  static void Resume();
  // Stops the match and goes back to the menus.
  static void Exit();

  // The two sides' standings rows over the tie (with the first leg when there is one), the
  // leader first.
  static List<RankInfo> GetTeamRanks();
  // The tie is level and must be decided on the pitch.
  static bool CheckScoreEquals();

  // Runs action after time seconds of match time on behaviour's routines; held while paused or
  // replaying, dropped once the match is no longer active.
  static void StartDelayed(platform::Component& behaviour, std::function<void()> action, float time);
  // The same in real seconds, held only while paused.
  static void StartDelayedRealtime(platform::Component& behaviour, std::function<void()> action, float time);

 private:
  static bool _isPaused;
  static Weather _weather;
  static GameMode _mode;
  static int _attackCount;
};
