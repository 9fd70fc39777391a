#pragma once
#include <string>

#include "data/Jersey.h"
#include "ui/UIMenu.h"

namespace platform {
class InputField;
class RawImage;
}  // namespace platform

// The kits page's small screen that puts a downloaded picture in place of a kit's mask.
class KitLoader : public UIMenu {
 public:
  static KitLoader* current;
  static void Reset() { current = nullptr; }

  platform::InputField* kitUrlField = nullptr;
  platform::RawImage* jerseyImg = nullptr;

  using UIMenu::Show;
  void Show(const Ref<Jersey>& jersey);
  void Load_Click();
  void Exit_Click();
  void KitUrlField_OnEndEdit(const std::string& text);
  // Stores a downloaded picture as the kit's image and dresses the kit in it; empty on success.
  static std::string ApplyImage(Jersey& jersey, const std::vector<std::uint8_t>& bytes);
  const Ref<Jersey>& jersey() const { return _jersey; }

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void DownloadJersey(const Ref<Jersey>& jersey, const std::string& address);
  void ShowPreview();

  Ref<Jersey> _jersey;
};
