#pragma once
#include "data/CardType.h"
#include "ui/StatusHUD.h"

// The card marker: the card shown over a booked footballer with his name.
class CardHUD : public StatusHUD {
 public:
  static constexpr float kShowTime = 4;
  static CardHUD* current;
  static void Reset() { current = nullptr; }

  void Show(Player& player, CardType card);

  void OnCreate() override;
  void OnDestroy() override;
};
