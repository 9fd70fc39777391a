/*
 * Passes show and close on to the current round view, if one exists.
 */
#include "menus/KnockoutPage.h"

#include "menus/MenuRounds.h"

void KnockoutPage::OnShow() {
  if (MenuRounds* rounds = MenuRounds::current) rounds->LoadMatches(phase);
}

void KnockoutPage::OnClose() {
  if (MenuRounds* rounds = MenuRounds::current) rounds->Close();
}
