#pragma once
#include <memory>
#include <string>

#include "platform/Routine.h"
#include "ui/NavStatus.h"
#include "ui/UIComponent.h"

namespace platform {
class Button;
class Sprite;
}  // namespace platform

// Base of every screen, page, tab, panel and overlay: shows and closes with a fade of its
// canvas group, carries header and footer texts, and declares the navigation hooks.
class UIMenu : public UIComponent {
 public:
  int id = 0;
  std::shared_ptr<platform::Sprite> menuIcon;
  std::string menuName;
  platform::Graphic* header = nullptr;
  platform::Graphic* footer = nullptr;
  platform::RectTransform* panel = nullptr;
  float fadeSpeed = 2.5f;
  bool isDataLoaded = false;
  platform::Button* button = nullptr;
  UIMenu* parentMenu = nullptr;

  void Read(const platform::ContentReader& r) override;

  bool isShowing() const;
  std::shared_ptr<platform::Sprite> headerIcon() const;
  void SetHeaderIcon(std::shared_ptr<platform::Sprite> icon);
  std::shared_ptr<platform::Sprite> footerIcon() const;
  void SetFooterIcon(std::shared_ptr<platform::Sprite> icon);
  std::string headerText() const;
  void SetHeaderText(const std::string& text);
  std::string footerText() const;
  void SetFooterText(const std::string& text);

  void Show();
  void Close();
  void FadeClose();
  void Shown();
  void Hide();
  void BeginCanvas();
  void EndCanvas();

  virtual void OnShow() {}
  virtual void OnClose() {}
  virtual NavStatus OnNavigatedBack() { return NavStatus::Close; }
  virtual NavStatus OnNavigatedNext() { return NavStatus::Close; }
  virtual void OnDataChanged(UIMenu* sender) { (void)sender; }
  virtual void OnLoad() {}
  virtual void OnExit() {}

 protected:
  platform::Routine DoFade();
  platform::Routine DoFadeClose();
};
