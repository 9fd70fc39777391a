#pragma once
#include "ui/BaseHUD.h"

// The computer side's marker: over its ball owner with his name, or over its first presser
// while it defends.
class RivalHUD : public BaseHUD {
 public:
  static RivalHUD* current;
  static void Reset() { current = nullptr; }

  void OnCreate() override;
  void OnDestroy() override;
  void OnAfterAnimation() override;
};
