#pragma once
#include <string>

#include "foundation/Ref.h"
#include "ui/MatchStatRows.h"
#include "ui/UIMenu.h"

class GridControl;
class Team;

// The pause screen's team statistics page: the two sides' figures side by side with a bar
// each, then every side's scorers and, in a match, its cards by minute.
class TabMatchStats : public UIMenu {
 public:
  // Row heights of the figures grid: a shootout game has few rows and gets taller ones.
  static constexpr float kShootoutRowHeight = 90;

  GridControl* statsGrid = nullptr;
  GridControl* team1Grid = nullptr;
  GridControl* team2Grid = nullptr;

  // A side's figures summed over the footballers who took part.
  static MatchSideFigures Figures(const Team& team);

  void OnShow() override;
  void OnExit() override;
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;

 private:
  void LoadGoals(GridControl* grid, const List<std::string>& goals, const Team* team);
};
