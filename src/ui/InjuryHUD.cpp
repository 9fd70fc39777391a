/*
 * Passes the shared injury icon and a fixed show time to the base marker, or no icon while no icon
 * registry exists.
 */
#include "ui/InjuryHUD.h"

#include "ui/Icon.h"

InjuryHUD* InjuryHUD::current = nullptr;

void InjuryHUD::OnCreate() {
  StatusHUD::OnCreate();
  current = this;
}

void InjuryHUD::OnDestroy() {
  if (current == this) current = nullptr;
}

void InjuryHUD::Show(Player& player) { StatusHUD::Show(Icon::current ? Icon::current->injuryIcon : nullptr, player, kShowTime); }
