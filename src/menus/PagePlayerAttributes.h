#pragma once
#include <string>

#include "data/players/PlayerData.h"
#include "ui/UIMenu.h"

class AbilityChart;
class GridControl;
class ModelViewer;
class PositionViewer;
class RowControl;

// The players tabs' attributes page: the selected player's twelve attributes as bars, his
// chart and positions, and the names editor for the squad (names, numbers, captain).
class PagePlayerAttributes : public UIMenu {
 public:
  static constexpr float kViewerX = 470;

  ModelViewer* modelViewer = nullptr;
  AbilityChart* abilityChart = nullptr;
  PositionViewer* positionViewer = nullptr;
  GridControl* gridPlayers = nullptr;
  GridControl* grid1 = nullptr;
  GridControl* grid2 = nullptr;

  void ViewProfile(const Ref<PlayerData>& p);
  void LoadPlayers();
  void OnRowClick(RowControl* row);
  void OnScroll();
  void NameEditor_Click();
  static void ShowAbility(GridControl* grid, const std::string& field, int value);

  void OnShow() override;
  void OnClose() override;
  void OnDataChanged(UIMenu* sender) override;
  void OnLoad() override;
  void OnExit() override;
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;

 private:
  RowControl* _selRow = nullptr;
};
