#pragma once
#include <memory>
#include <vector>

#include "data/Jersey.h"
#include "data/players/AccessoryType.h"
#include "data/players/PlayerAccessory.h"
#include "data/players/PlayerData.h"
#include "ui/UIMenu.h"

class ColorPicker;
class GridControl;
class ModelViewer;
class RowControl;
class SetControl;
namespace platform {
class Button;
class Sprite;
class Toggle;
}  // namespace platform

// The players tabs' accessories page: per kit, the selected player's boots, sleeves, gloves or
// keeper gloves and wristband, each switched on or off, coloured and styled, on his 3D model.
class PagePlayerAccessories : public UIMenu {
 public:
  static PagePlayerAccessories* current;
  static void Reset() { current = nullptr; }

  static constexpr float kViewerX = 40;

  ModelViewer* modelViewer = nullptr;
  ColorPicker* colorPicker = nullptr;
  GridControl* gridPlayers = nullptr;
  SetControl* kitSet1 = nullptr;
  SetControl* kitSet2 = nullptr;
  platform::Button* btnCancelColor = nullptr;
  platform::Button* btnGkGloves = nullptr;
  platform::Button* btnGloves = nullptr;
  std::vector<platform::Button*> itemButtons;
  std::vector<std::shared_ptr<platform::Sprite>> iconSleeves, iconGloves, iconWristband;

  // The kit chosen in the goalkeeper or the outfield kit stepper, else the home kit of that kind.
  static Ref<Jersey> GetJersey(bool isGk);
  static std::int32_t GetKitId(AccessoryType type, const PlayerData& player);
  // The player's item of that type for its kit, made (off, white, style 0) when he has none.
  static Ref<PlayerAccessory> GetItem(PlayerData& p, AccessoryType type);
  // Writes one edit into the player's item of that type and kit.
  static void SetItem(PlayerData& p, AccessoryType type, bool active, platform::Color color, int kind, bool hasKinds);

  void ViewProfile(const Ref<PlayerData>& p);
  void LoadKits(SetControl* control, const List<Ref<Jersey>>& jerseys);
  void LoadPlayers();
  void UpdateRows();
  void UpdateRow(RowControl* row);
  void UpdateRowItem(RowControl* row, const PlayerData& player, AccessoryType itemType);
  std::shared_ptr<platform::Sprite> GetItemIcon(AccessoryType type, int kind) const;
  platform::Button* GetButton(AccessoryType type) const;
  void SetButtonStatus(platform::Button* btn, bool selected);
  static void SetButtonColor(platform::Button* btn, platform::Color color, bool selected);
  static platform::Color GetButtonColor(platform::Button* btn);
  static bool GetButtonActive(platform::Button* btn);
  void UpdateButton(AccessoryType type, const PlayerData& player);

  void OnRowClick(RowControl* row);
  void OnScroll();
  void OnColorChanged(platform::Color color);
  void OnItemValuesChanged(platform::Button* btn);
  void CancelColor_Click();
  void OnItemButtonClick(platform::Button* btn);
  void OnItemToggleValueChanged(platform::Toggle* toggle);

  platform::Button* selectedButton() const { return _selBtn; }

  void OnShow() override;
  void OnClose() override;
  void OnDataChanged(UIMenu* sender) override;
  void OnLoad() override;
  void OnExit() override;
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnKitChanged(SetControl* control);
  static SetControl* StyleStepper(platform::Button* btn);

  RowControl* _selRow = nullptr;
  platform::Button* _selBtn = nullptr;
  platform::Color _lastItemColor;
};
