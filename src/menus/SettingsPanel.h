#pragma once
#include <string>
#include <vector>

#include "data/ControlObj.h"
#include "data/HUDColorInfo.h"
#include "foundation/Ref.h"
#include "ui/UIMenu.h"

class DraggableObj;
class GameSettings;
class SetControl;
class TabMenu;
namespace platform {
class Canvas;
class Slider;
class Toggle;
}  // namespace platform

// The settings screen: match, control, view, HUD, quality and sound pages and the layout editor
// of the touch controls. OK writes every value into the settings record, saves it and, during a
// match, hands it to the match at once; CANCEL leaves the record as it was. It also owns the
// palette of HUD colours that the settings' colour ids index.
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

  // The panel's pages and the touch-control layout editor.
  static constexpr const char* kSettingsVersion = "1.5";
  // The height slider's range for the ball camera and for the others, metres.
  static constexpr float kBallCamMin = 18, kBallCamMax = 34, kOtherCamMin = 24, kOtherCamMax = 40;
  // Where the joystick and the button block may be dragged, anchored positions.
  static constexpr float kJoyLimit = 150;
  static constexpr float kBtnsMinX = -200, kBtnsMaxX = 0, kBtnsMinY = 0, kBtnsMaxY = 150;
  // The editor's switches slide in at this speed; a swapped button moves at the other.
  static constexpr float kSwitchesSpeed = 350, kSwapSpeed = 900;

  SetControl* matchTime = nullptr;
  SetControl* difficulty = nullptr;
  SetControl* shootoutCount = nullptr;
  SetControl* attackCount = nullptr;
  SetControl* weather = nullptr;
  SetControl* replayMode = nullptr;
  SetControl* controlMode = nullptr;
  SetControl* joystickMode = nullptr;
  SetControl* curveShot = nullptr;
  SetControl* controlButtons = nullptr;
  SetControl* viewMode = nullptr;
  SetControl* cameraType = nullptr;
  platform::Slider* cameraHeight = nullptr;
  platform::Toggle* showRadar = nullptr;
  platform::Toggle* showPlayerName = nullptr;
  platform::Toggle* showPlayerCircle = nullptr;
  SetControl* userHUD = nullptr;
  SetControl* rivalHUD = nullptr;
  SetControl* textureQuality = nullptr;
  SetControl* antiAliasing = nullptr;
  SetControl* realtimeShadow = nullptr;
  SetControl* objectDetail = nullptr;
  SetControl* grassQuality = nullptr;
  platform::Toggle* showFps = nullptr;
  SetControl* fpsLimit = nullptr;
  platform::Toggle* soundActive = nullptr;
  platform::Slider* soundVolume = nullptr;
  platform::Slider* effectSoundVolume = nullptr;
  DraggableObj* joyObj = nullptr;
  DraggableObj* BtnsObj = nullptr;
  std::vector<DraggableObj*> controlObjs;
  platform::Canvas* pnlControls = nullptr;
  TabMenu* tabMenu = nullptr;

  const std::vector<float>& cameraHeights() const { return _cameraHeights; }

  void Ok_Click();
  void Cancel_Click();
  void ShowControls_Click();
  void CloseControls_Click();
  void ResetControls_Click();
  void OnHUDValueChanged(SetControl* stepper);
  void OnCameraTypeChanged(SetControl* stepper);
  void OnButtonsChanged(SetControl* stepper);
  void OnCurveShotChanged(SetControl* stepper);
  void CameraHeight_Changed();
  void SoundVolume_Changed();
  void EffectSoundVolume_Changed();
  void Joy_OnDrag(DraggableObj* control);
  void Btns_OnDrag(DraggableObj* control);
  void Control_OnDown(DraggableObj* control);
  void Control_OnUp(DraggableObj* control);
  void Control_OnDrop(DraggableObj* control);
  void UpdateUIValues();
  void UpdateDataValues();
  void ApplyControls(const List<ControlObj>& controls);
  List<ControlObj> GetControls() const;
  static void UpdateSliderValue(platform::Slider* slider, const std::string& symbol, float multiplier, int digits);
  // "25 %" for (0.25, " %", 100, 0).
  static std::string SliderText(float value, const std::string& symbol, float multiplier, int digits);
  // The control of controlObjs that a control dropped at its place swaps with, or none.
  DraggableObj* SwapTarget(const DraggableObj* dropped) const;

  void OnShow() override;
  void OnClose() override;
  void OnStart() override;

 private:
  static void ApplyToHud(const GameSettings& settings);
  static void SelectNumber(SetControl* stepper, int number);
  static void SetIndex(SetControl* stepper, int index);
  static int Index(const SetControl* stepper, int fallback);

  platform::Routine DoReport();

  std::vector<float> _cameraHeights;
  bool _camHeightLocked = false;
};
