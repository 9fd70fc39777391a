#pragma once
#include "platform/Weak.h"
#include "ui/UIMenu.h"

class TabMenu;

// The side menu of the career hub and of the match: one authored panel of buttons for each,
// sliding in from the left when shown, to go home or open the settings or the tactics.
class QuickMenu : public UIMenu {
 public:
  static QuickMenu* current;
  static void Reset() { current = nullptr; }

  // Canvas sorting order over the hub and over the match.
  static constexpr int kHubSortingOrder = 1;
  static constexpr int kMatchSortingOrder = 10;
  // The slide: from this x, at this speed in layout units per second.
  static constexpr float kSlideStartX = -100;
  static constexpr float kSlideSpeed = 220;
  // Screens wider than this many pixels, held landscape-left, keep the panel clear of the
  // notch: at most this far in.
  static constexpr int kWideScreen = 1600;
  static constexpr float kMaxSafeInset = 64;
  // The delay before going home, in real seconds.
  static constexpr float kHomeDelay = 1;

  platform::SceneObject* panel1 = nullptr;
  platform::SceneObject* panel2 = nullptr;
  TabMenu* menuTactics = nullptr;

  platform::SceneObject* activePanel() const { return _activePanel.get(); }

  void Home_Click();
  void Settings_Click();
  // The tactics screen kept across scenes, found by its name when content does not name it.
  static constexpr const char* kTacticsName = "UI_Tactics";
  void Tactics_Click();
  // The career hub's database screen; the quick menu closes.
  void Database_Click();

  void OnShow() override;
  void OnClose() override;
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // The hub panel's buttons for a test in a real window.
  platform::Routine DoReport();
  platform::Weak<platform::SceneObject> _activePanel;
};
