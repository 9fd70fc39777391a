/*
 * Fills the page on each show from the active competition's final, leaves it untouched without
 * one, and restyles the score once the match is played.
 */
#include "menus/TabFinal.h"

#include "data/GameData.h"
#include "menus/MenuOrgs.h"
#include "platform/Graphic.h"
#include "ui/UI.h"

void TabFinal::OnShow() {
  const Ref<GameData>& game = MenuOrgs::current ? MenuOrgs::current->activeGame() : nullptr;
  Ref<MatchData> final = game ? game->GetMatch(phase, 1) : nullptr;
  if (!final) return;
  final->AddValues(this, "", false, true, false);
  if (!final->played) return;
  UI::SetValue(this, "pane", false);
  UI::SetValue(this, "score", platform::Color::Black());
}
