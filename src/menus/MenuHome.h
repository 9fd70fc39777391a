#pragma once
#include "data/TeamType.h"
#include "ui/UIMenu.h"

namespace platform {
class Button;
}

// The home screen of "_home": a club career, a national-team career and a quick match of clubs
// or national teams. A career entry opens the saved careers of its kind, or the new-career
// wizard when there are none. It also owns the one road into the career hub, LoadMain.
class MenuHome : public UIMenu {
 public:
  static MenuHome* current;
  // Set when a finished national tournament sends the user home: the national-team wizard
  // opens at once, and the flag is cleared.
  static bool openNewTournamentMenu;
  static void Reset() {
    current = nullptr;
    openNewTournamentMenu = false;
  }

  // The entry panels slide in after this many seconds, each from a start to its place at its
  // own speed in layout units per second.
  static constexpr float kMotionDelay = 0.2f;
  static constexpr platform::Vector2 kClubStart{-200, 0}, kClubTarget{-320, 0};
  static constexpr platform::Vector2 kNationalStart{-100, 0}, kNationalTarget{0, 0};
  static constexpr platform::Vector2 kQuickMatchStart{100, 0}, kQuickMatchTarget{320, 0};
  static constexpr float kClubSpeed = 300, kNationalSpeed = 250, kQuickMatchSpeed = 500;
  // Real seconds the loading screen shows before the hub loads.
  static constexpr float kMainDelay = 0.2f;

  platform::Graphic* mainHeader = nullptr;
  platform::RectTransform* pnlClub = nullptr;
  platform::RectTransform* pnlNational = nullptr;
  platform::RectTransform* pnlQuickMatch = nullptr;
  platform::Button* btnSettings = nullptr;

  // Loads the user team's profile and tactics, then the hub "_main" behind the loading screen.
  static void LoadMain();
  // The header shows the screen's name and icon.
  void SetMainHeader(UIMenu* menu);

  void Club_Click();
  void National_Click();
  void ClubQuickMatch_Click();
  void NationalQuickMatch_Click();
  void Settings_Click();
  void OpenMenu(TeamType teamType);
  void OpenNewTournamentMenu();
  void DoMotions();

  void OnShow() override;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  platform::Routine DoReport();
  void WatchDialog();
  int _dialogFrames = 0;
  bool _placed = false;  // the panels have slid in
};
