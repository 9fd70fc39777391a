#pragma once
#include "ui/StatusHUD.h"

// The injury marker: the injury icon over a hurt footballer with his name.
class InjuryHUD : public StatusHUD {
 public:
  static constexpr float kShowTime = 6;
  static InjuryHUD* current;
  static void Reset() { current = nullptr; }

  void Show(Player& player);

  void OnCreate() override;
  void OnDestroy() override;
};
