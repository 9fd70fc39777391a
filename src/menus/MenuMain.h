#pragma once
#include <vector>

#include "platform/Math.h"
#include "ui/UIMenu.h"

namespace platform {
class Canvas;
}

// The career hub's frame: one tab button per hub screen and the header with the user's team,
// its strength and the experience of the selected competition. Registers as current.
class MenuMain : public UIMenu {
 public:
  enum class Alignment { Left = 0, Center = 1, Right = 2 };

  static MenuMain* current;
  static void Reset() { current = nullptr; }
  static constexpr int kNameLength = 20;
  static constexpr float kXPFadeSpeed = 1.5f;
  static constexpr const char* kSquadUpdatedText = "Team squad has been updated!";
  static constexpr const char* kLoadErrorText = "Game loading error!\nData file not found or corrupt!";
  // The wait before the home screen loads after that message, seconds.
  static constexpr float kHomeDelay = 0.5f;

  platform::Button* btnTemplate = nullptr;
  bool upperText = true;
  int btnMarginSize = 0;
  Alignment btnAlignment = Alignment::Center;
  platform::Color btnColor = platform::Color::White();
  platform::Color selBtnColor = platform::Color::White();
  platform::Canvas* mainCanvas = nullptr;
  std::vector<UIMenu*> menus;

  UIMenu* activeMenu() const { return _activeMenu; }
  // "XP 0" for none, else the experience with its thousands grouped.
  static std::string XPText(int xp);

  void CreateMenuButtons();
  void Menu_Click(UIMenu* menu);
  void UpdateContent();
  void UpdateXP();
  // Tells a test in a real window where the tabs and the calendar and tactics buttons are.
  platform::Routine DoReport();

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void SetLook(platform::Button* button, bool active);

  platform::Button* _activeButton = nullptr;
  UIMenu* _activeMenu = nullptr;
};
