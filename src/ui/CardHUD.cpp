/*
 * Turns a card into its icon and leaves the showing to StatusHUD, passing kShowTime along.
 */
#include "ui/CardHUD.h"

#include "ui/Icon.h"

CardHUD* CardHUD::current = nullptr;

void CardHUD::OnCreate() {
  StatusHUD::OnCreate();
  current = this;
}

void CardHUD::OnDestroy() {
  if (current == this) current = nullptr;
}

void CardHUD::Show(Player& player, CardType card) { StatusHUD::Show(Icon::GetCardIcon(card), player, kShowTime); }
