#pragma once
#include <vector>

#include "data/TeamData.h"
#include "foundation/Ref.h"
#include "ui/UIMenu.h"

class GridControl;
class RowControl;

// The draw's first page: the teams that enter the draw, in pots filled alphabetically in equal
// shares. Registers as current.
class MenuDrawTeams : public UIMenu {
 public:
  static MenuDrawTeams* current;
  static void Reset() { current = nullptr; }
  static constexpr const char* kUserRowColor = "0974B0";
  static constexpr int kNameLength = 15;

  std::vector<GridControl*> grids;

  void LoadTeams();
  // A team row: logo, name and its country (a club) or region code (a national team).
  static void FillTeamRow(RowControl* row, TeamData& team);

  void OnShow() override;
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;
};
