#pragma once
#include "ui/UIMenu.h"

class PositionEditor;

// The positioning tab: the defensive and the offensive positioning of the user's team, each
// edited with the sliders of its own editor and saved into the team's tactics record when the
// tactics screen is left. Registers as current.
class PositioningPanel : public UIMenu {
 public:
  static PositioningPanel* current;
  static void Reset() { current = nullptr; }

  PositionEditor* editorDef = nullptr;
  PositionEditor* editorOff = nullptr;

  void ResetUI();

  void OnLoad() override;
  void OnShow() override;
  void OnExit() override;
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;
};
