#pragma once
#include "menus/PhaseMenu.h"

// A knockout round's page: on showing, the shared round view shows its phase; on closing the
// view closes with it.
class KnockoutPage : public PhaseMenu {
 public:
  void OnShow() override;
  void OnClose() override;
};
