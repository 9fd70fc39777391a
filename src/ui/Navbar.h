#pragma once
#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/Weak.h"
#include "ui/NavButton.h"
#include "ui/NavStatus.h"
#include "ui/UIComponent.h"

namespace platform {
class Button;
class Sprite;
}  // namespace platform
class UIMenu;

// The persistent navigation strip: a Next and a Back button and a header. A screen takes the
// bar over when it is shown, and the buttons ask that screen what to do; its answer tells the
// bar whether to stay, close, or go back to the screen that held it before.
class Navbar : public UIComponent {
 public:
  static Navbar* current;
  // A screen destroyed with its scene reads as none.
  static platform::Weak<UIMenu> currentMenu;
  static platform::Weak<UIMenu> previousMenu;
  static NavButton currentButtons;
  static NavButton previousButtons;

  // Gap between the two buttons' places when both show.
  static constexpr float kBackButtonOffset = -210;
  // Alpha per second of the bar's fade-in.
  static constexpr float kFadeSpeed = 2;

  std::shared_ptr<platform::Sprite> defIcon;
  platform::Color defBgColor = platform::Color::White();
  platform::Color defFontColor = platform::Color::Black();
  std::shared_ptr<platform::Sprite> iconNext, iconBack, iconOk, iconCancel;

  static void Show(UIMenu* menu, NavButton buttons);
  static void ShowHeader(const std::string& text);
  static void ShowHeader(std::shared_ptr<platform::Sprite> icon, const std::string& text, platform::Color bgColor,
                         platform::Color fontColor);
  static void Close();
  static void Hide();
  static void Show();
  static bool isShowing();
  // Forgets which screens held the bar (start-up and tests).
  static void Reset();

  void Next_Click();
  void Back_Click();
  void ApplyStatus(NavStatus status);

  platform::Button* nextButton() const { return _btnNext; }
  platform::Button* backButton() const { return _btnBack; }
  platform::Graphic* headerGraphic() const { return _header; }

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;
  // Desktop: Return answers as Next and Escape as Back, while no dialog asks first.
  void OnFrame() override;

 private:
  void SetButtons(NavButton buttons);
  void SetButton(platform::Button* button, bool active, const char* label, std::shared_ptr<platform::Sprite> icon);

  platform::Button* _btnNext = nullptr;
  platform::Button* _btnBack = nullptr;
  platform::Graphic* _header = nullptr;
};
