#pragma once
#include "ui/UIMenu.h"

// A screen or tab with no code of its own: it shows what is authored in it and starts hidden.
class UIPage : public UIMenu {
 public:
  void OnCreate() override;
};
