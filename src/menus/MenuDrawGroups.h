#pragma once
#include <vector>

#include "ui/UIMenu.h"

class GridControl;

// The draw's result: one list per group, each sorted by name; with four groups they stand in
// one line. Registers as current.
class MenuDrawGroups : public UIMenu {
 public:
  static MenuDrawGroups* current;
  static void Reset() { current = nullptr; }

  std::vector<GridControl*> grids;

  void LoadGroups();

  void OnShow() override;
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;
};
