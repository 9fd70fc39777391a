#pragma once
#include "platform/Routine.h"
#include "ui/UIMenu.h"

namespace platform {
class Canvas;
class Toggle;
}  // namespace platform

// Two pages over the first screen of a match in the full edition, shown until the player
// ticks them off: the teams hold their play while it shows.
class MenuTutorial : public UIMenu {
 public:
  static constexpr float kPageFadeSpeed = 1.5f;
  static constexpr const char* kPreference = "showTutorial";
  // Real seconds from a page showing to its report (diagnostic runs only).
  static constexpr float kReportDelay = 0.6f;

  platform::Canvas* page1 = nullptr;
  platform::Canvas* page2 = nullptr;
  platform::Toggle* toggleHide = nullptr;

  int page() const { return _page; }

  void OnShow() override;
  NavStatus OnNavigatedBack() override;
  NavStatus OnNavigatedNext() override;
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  // A match that kicks off without the pre-match screens (started by the scene itself) takes
  // the tutorial away unread.
  void OnFrame() override;

 private:
  // The page shown and the NEXT button's place, for a report of the screen.
  platform::Routine DoReport(int page);
  void ShowPage(int page);

  int _page = 0;
};
