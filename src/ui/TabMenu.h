#pragma once
#include <vector>

#include "platform/Math.h"
#include "platform/Weak.h"
#include "ui/NavButton.h"
#include "ui/UIMenu.h"

namespace platform {
class Button;
class Canvas;
}  // namespace platform

// A screen made of tabs: a row of tab buttons made at run time from its list of menus, one
// menu shown at a time. It tells its tabs when the whole screen is loaded and left, and the
// screen that opened it when the user backs out. Tabs can be dropped per edition.
class TabMenu : public UIMenu {
 public:
  platform::Canvas* mainCanvas = nullptr;
  NavButton navButton = NavButton::None;
  bool dontDestroyOnload = false;
  platform::Button* btnTemplate = nullptr;
  bool upperText = false;
  bool showAlwaysBtnLine = true;
  bool useGlobalColors = true;
  platform::Color btnColor, btnFontColor, activeBtnColor, activeBtnFontColor;
  std::vector<UIMenu*> menus;
  std::vector<UIMenu*> kvzDestroyMenus;
  std::vector<UIMenu*> qdnDestroyMenus;
  platform::Weak<UIMenu> sender;
  // The highlighted tab button; a destroyed one reads as none.
  platform::Weak<platform::Button> activeBtn;
  UIMenu* activeMenu = nullptr;
  std::vector<platform::Button*> buttons;

  // The underline of an inactive and of the active tab.
  static constexpr const char* kLineColor = "747474";
  static constexpr const char* kActiveLineColor = "00DDFF";

  int activeMenuId() const { return activeMenu ? activeMenu->id : -1; }

  void CreateTabButtons();
  using UIMenu::Show;
  void Show(UIMenu* sender, int index);
  // The tab at that place in menus; an index past the tabs there are (some removed for this
  // edition) is logged and shows the first.
  void ShowMenu(int index);
  void Menu_Click(UIMenu* menu);
  void CloseAll();

  NavStatus OnNavigatedBack() override;
  void OnDataChanged(UIMenu* sender) override;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  // Desktop: Tab moves to the next tab and Shift+Tab back, while the screen shows.
  void OnFrame() override;

 private:
  void SetLook(platform::Button* button, bool active);
  // The removed tabs, kept from creation to the first frame, when their objects go.
  std::vector<platform::Weak<UIMenu>> _removed;
};
