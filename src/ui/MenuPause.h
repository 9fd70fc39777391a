#pragma once
#include <vector>

#include "data/GameSettings.h"
#include "data/MatchData.h"
#include "foundation/Ref.h"
#include "platform/Routine.h"
#include "ui/UIMenu.h"

namespace platform {
class Button;
class Canvas;
class Graphic;
}  // namespace platform
class Player;
class Team;
class TabMenu;

// The pause screen of the match and the owner of the match's end-of-period flow: half time,
// extra time, the shootout hand-off, the level friendly's choice and full time with the
// career's bookkeeping, and leaving the match. It also keeps the HUD and touch-control
// canvases, the replay buttons, the statistics tabs, and applies tactics changed during play
// at a safe moment. Registers as current.
//
// Its work is spread over files by concern: MenuPause.cpp (creation, pausing, boards, replays,
// input, tactics), MenuPauseFlow.cpp (the ends of periods and leaving) and
// MenuPauseFullTime.cpp (the full-time bookkeeping).
class MenuPause : public UIMenu {
 public:
  static MenuPause* current;
  static void Reset() { current = nullptr; }

  // Scaled seconds from the whistle to the next step of the flow.
  static constexpr float kBreakDelay = 3.5f;
  static constexpr float kModeEndDelay = 4.5f;
  // Real seconds from the screen showing to its report (diagnostic runs only).
  static constexpr float kReportDelay = 0.6f;
  // Leaving: the loading overlay's time, the wait before asking for the ad (real seconds), and
  // how long the ad may take to answer before the match is left without it.
  static constexpr float kExitOverlayTime = 10;
  static constexpr float kExitAdDelay = 1.5f;
  static constexpr float kAdAnswerTimeout = 6;
  // A running match left from this minute on shows an ad first (full edition).
  static constexpr int kLateExitMinute = 76;
  // The replay button hides this long after it was last shown.
  static constexpr float kPlaybackBtnTime = 25;
  static constexpr float kPlaybackBtnHideAfter = 24.5f;
  // The deferred tactics wait for a free ball this near the centre along the pitch.
  static constexpr float kTacticsCentreDistance = 15;

  platform::Canvas* gameCanvas = nullptr;
  platform::Canvas* inputCanvas1 = nullptr;
  platform::Canvas* inputCanvas2 = nullptr;
  platform::Canvas* dialogMenu = nullptr;
  TabMenu* tabMenu = nullptr;
  platform::Graphic* header1 = nullptr;
  platform::Graphic* header2 = nullptr;
  platform::Button* btnPause = nullptr;
  platform::Button* btnNext = nullptr;
  platform::Button* btnPlayback = nullptr;
  platform::Button* btnSkipPlayback = nullptr;
  std::vector<UIMenu*> menus1;
  std::vector<UIMenu*> menus2;

  platform::Canvas* inputCanvas() const { return _inputCanvas; }
  bool isHalfTime() const { return _isHalfTime; }
  bool isPenalties() const { return _isPenalties; }
  void SetIsPenalties(bool value) { _isPenalties = value; }
  bool isFullTime() const { return _isFullTime; }
  // The full-time bookkeeping of this match end has run.
  bool isBookkeepingDone() const { return _isBookkeepingDone; }
  // The match has been left (it is left once).
  bool hasLeft() const { return _hasLeft; }
  const Ref<MatchData>& match() const;

  // From the match flow.
  void OnGameStarted();
  void HalfTime();
  void FullTime1();
  void FullTime2();
  void ShowRedCard(const Team& team);
  void SetInputUI(int id);
  bool GetInputActiveStatus() const;
  void ApplyGameSettings(const GameSettings& settings);
  void UpdateTeamTactics();
  void ShowHeader(int id);

  // Replays.
  void ShowPlaybackBtn();
  void HidePlaybackBtn();
  void OnStartPlayback();
  void OnStopPlayback();
  void CancelPlayback();

  // Leaving.
  void ExitMatch();
  void DoExit(bool result);

  // Scene buttons.
  void Pause_Click();
  void Next_Click();
  void Highlights_Click();
  void Playback_Click();
  void SkipPlayback_Click();
  void ExtraHalf_Click();
  void Penalties_Click();
  void ExitMatch_Click();
  void Menu_Click();

  void OnShow() override;
  void OnClose() override;
  void OnDataChanged(UIMenu* sender) override;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  // The delayed steps.
  void DoHalfTime();
  void DoStartSecondHalf();
  void DoStartFirstExtraHalf();
  void DoStartSecondExtraHalf();
  void DoStartPenalties();
  void DoShowDialog();
  void DoFullTime();
  void DoHidePlaybackBtn();

 private:
  void UpdateBoards();
  void DrawGame(bool draw);
  void SetPauseButton(bool enabled);
  void ShowDialog(bool show);
  void StartStep(const char* name, float delay, void (MenuPause::*step)());
  // The result's points go to the match's experience before anything reads it.
  void AddResultXP();
  // The season entries, cards and injuries of one side's players.
  void ApplyPlayerStats(Team& team, const OrgData& org);
  static void ApplyInjury(Player& player);
  void Leave();
  platform::Routine DoLeaveAfterAd();
  platform::Routine DoApplyTactics();
  // The screen's name, its buttons' places and the score for a report of what the screen shows.
  platform::Routine DoReport();

  platform::Canvas* _inputCanvas = nullptr;
  float _playbackBtnShowTime = 0;
  bool _isTacticsApplying = false;
  bool _isHalfTime = false;
  bool _isPenalties = false;
  bool _isFullTime = false;
  bool _isBookkeepingDone = false;
  bool _hasLeft = false;
  bool _isLeaving = false;
  int _lastTab = 0;
};
