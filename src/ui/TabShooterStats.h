#pragma once
#include "ui/UIMenu.h"

class GridControl;
class Team;

// The pause screen's shootout page: each side's keeper with his saves and the goals he let in,
// and its takers in order with their kicks and goals.
class TabShooterStats : public UIMenu {
 public:
  GridControl* homeGkGrid = nullptr;
  GridControl* awayGkGrid = nullptr;
  GridControl* homePlayersGrid = nullptr;
  GridControl* awayPlayersGrid = nullptr;

  void OnShow() override;
  void OnExit() override;
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;

 private:
  static void LoadTeam(const Team& team, GridControl* gkGrid, GridControl* playersGrid);
};
