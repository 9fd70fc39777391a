#pragma once
#include <vector>

#include "data/HUDColorInfo.h"
#include "ui/UIMenu.h"

class GameSettings;

// The settings screen. What the records and the match need of it so far: the authored palette
// of HUD colours that the settings' colour ids index, and the hand-over of the settings to a
// running match.
class SettingsPanel : public UIMenu {
 public:
  static SettingsPanel* current;
  // Start-up state again: none.
  static void Reset() { current = nullptr; }

  std::vector<HUDColorInfo> hudColors;

  // Hands the current settings to every component of the match: at its start, at penalties and
  // when the panel is confirmed during it. The shootout edition first forces its own match
  // length, control, camera, radar and view, and a shootout kick the 3D view, in the settings
  // record itself (they are saved with the next confirmation, not here).
  static void ApplyToGame();

  // "hudColors": a list of {"iconColor", "textColor", "iconOutlineColor", "textOutlineColor"},
  // each colour as "RRGGBB", "RRGGBBAA" or [r, g, b, a].
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  static void ApplyToHud(const GameSettings& settings);
};
