#pragma once
#include <vector>

#include "menus/HUDColorInfo.h"
#include "ui/UIMenu.h"

// The settings screen. What the records need of it so far: the authored palette of HUD colours
// that the settings' colour ids index.
class SettingsPanel : public UIMenu {
 public:
  static SettingsPanel* current;

  std::vector<HUDColorInfo> hudColors;

  // "hudColors": a list of {"iconColor", "textColor", "iconOutlineColor", "textOutlineColor"},
  // each colour as "RRGGBB", "RRGGBBAA" or [r, g, b, a].
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;
};
