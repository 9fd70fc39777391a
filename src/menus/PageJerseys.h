#pragma once
#include <vector>

#include "data/Jersey.h"
#include "data/players/PlayerData.h"
#include "ui/UIMenu.h"

class ColorPicker;
class GridControl;
class ModelViewer;
class RowControl;
class SetControl;
namespace platform {
class Button;
class Toggle;
}  // namespace platform

// The kits page of the team's profile tabs: the team's kits, each with its mask, its mask and
// number colours and its logo and front-number switches, shown on a model of a squad player.
// Edits change the profile in memory; the profile is written when the tabs are left.
class PageJerseys : public UIMenu {
 public:
  static PageJerseys* current;
  static void Reset() { current = nullptr; }

  static constexpr const char* kDeleteQuestion = "Do you want to delete your uploaded Kit?";
  static constexpr const char* kHomeMark = "  (Home)";
  static constexpr const char* kAwayMark = "  (Away)";
  // Looks of a colour button: the button image, its icon and its text, selected or not.
  static constexpr float kSelectedAlpha = 0.5f, kUnselectedAlpha = 0.3f;
  static constexpr float kIconSelectedAlpha = 1, kIconUnselectedAlpha = 0.55f;
  static constexpr const char* kTextColor = "FFFFFF";
  static constexpr const char* kDimTextColor = "BFBFBF";

  GridControl* grid = nullptr;
  SetControl* setPlayer = nullptr;
  SetControl* setGkPlayer = nullptr;
  platform::Toggle* showLogos = nullptr;
  platform::Toggle* showFrontNum = nullptr;
  ModelViewer* modelViewer = nullptr;
  ColorPicker* colorPicker = nullptr;
  platform::Button* btnCancelColor = nullptr;
  platform::Button* btnLoadJersey = nullptr;
  platform::Button* btnRemoveJersey = nullptr;
  platform::Button* btnNumColor = nullptr;
  std::vector<platform::Button*> colorButtons;

  Ref<PlayerData> modelPlayer() const;
  Ref<PlayerData> modelGkPlayer() const;
  Ref<Jersey> selectedJersey() const;
  RowControl* selRow() const { return _selRow; }
  int btnIndex() const { return _btnIndex; }

  // Draws the kit into the shirt image at path: the shirt in its first colour and the band in
  // its second, or, for a user kit image, that image in the raw image path + "/texture".
  static void DrawJersey(const platform::Component* parent, const std::string& path, Jersey* jersey);
  // The row caption: "Jersey 1  (Home)", "GK 2  (Away)" or just the kit's name.
  static std::string Caption(const Jersey& jersey);

  void LoadContent();
  void FocusJersey(const Ref<Jersey>& jersey);
  void OnRowClick(RowControl* row);
  void OnColorButtonClick(int index);
  void OnColorChanged(platform::Color color);
  void CancelColor_Click();
  void LoadJersey_Click();
  void RemoveJersey_Click();
  void ShowLogos_Changed();
  void ShowFrontNum_Changed();
  void LoadModelPlayers(SetControl* control, const List<Ref<PlayerData>>& players);
  void SelectModelPlayers();
  void AddJerseys(const List<Ref<Jersey>>& jerseys);
  void UpdateColorButtons(Jersey& jersey);
  void UpdateSetControl(SetControl* control);
  static void SetButtonStatus(platform::Button* btn, bool selected);
  static void SetButtonColor(platform::Button* btn, platform::Color color, bool selected);
  // Deletes the kit's user image and dresses it in its mask again.
  static void RemoveUserImage(Jersey& jersey);

  void OnShow() override;
  void OnClose() override;
  void OnLoad() override;
  void OnExit() override;
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnModelPlayerChanged(SetControl* control);
  void ShowModel(const Ref<PlayerData>& player, const Ref<Jersey>& jersey);
  void RedrawSelected();
  platform::Color SlotColor(Jersey& jersey) const;
  void SetSlotColor(Jersey& jersey, platform::Color color);
  bool NumColorSelected() const;

  RowControl* _selRow = nullptr;
  int _selRowIndex = 0;
  platform::Button* _selBtn = nullptr;
  int _btnIndex = 0;
  platform::Color _lastColor;
  Ref<PlayerData> _shownPlayer;
};
