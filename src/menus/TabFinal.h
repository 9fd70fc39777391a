#pragma once
#include "menus/PhaseMenu.h"

// The final's page: its one match with both teams, their logos and the score.
class TabFinal : public PhaseMenu {
 public:
  void OnShow() override;
};
