#pragma once
#include "data/MatchData.h"
#include "foundation/Ref.h"
#include "platform/Routine.h"
#include "ui/UIMenu.h"

namespace platform {
class Canvas;
}
class GridControl;

// The matchday screen: every match of the matchday that holds a match, with play, simulate and
// back; after a career match it shows that matchday's results. Registers as current.
class MenuNextMatch : public UIMenu {
 public:
  static MenuNextMatch* current;
  static void Reset() { current = nullptr; }
  // Row heights: roomy for a short matchday, tighter for a long one; at most this many rows show.
  static constexpr float kTallRow = 80;
  static constexpr float kShortRow = 60;
  static constexpr int kTallRowsBelow = 6;
  static constexpr int kMaxRowsShown = 10;
  static constexpr float kPlayedOffset = 220;
  static constexpr float kUnplayedOffset = 620;
  // Real seconds from the screen showing to its report (diagnostic runs only).
  static constexpr float kReportDelay = 0.6f;

  platform::Canvas* mainCanvas = nullptr;
  GridControl* grid = nullptr;
  platform::Button* btnSimulate = nullptr;
  platform::Graphic* skinOrg = nullptr;
  platform::Graphic* skinBackBtn = nullptr;
  platform::Graphic* skinNextBtn = nullptr;

  const Ref<MatchData>& match() const { return _match; }

  void Show(const Ref<MatchData>& match);
  void ShowHeader(const MatchData& match);
  void ShowMatches(const MatchData& match);
  void Simulation_Click();

  void OnClose() override;
  NavStatus OnNavigatedBack() override;
  NavStatus OnNavigatedNext() override;
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  // The matchday's state and the navigation buttons' places, for a report of the screen.
  platform::Routine DoReport();

  Ref<MatchData> _match;
  // The quick menu was up when the screen opened over it, and comes back with the hub.
  bool _quickMenuWasShowing = false;
};
