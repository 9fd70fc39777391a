/*
 * Shows one of two views for a game: a league page, or phase tabs built from the game's matches.
 * LoadMenu hides both views first, so a null game or one without an org leaves the screen empty.
 * For a tournament it refills the tab list of tournamentMenu, then opens the tab of the game's
 * current phase.
 */
#include "menus/MenuStatus.h"

#include <algorithm>

#include "data/PhaseExt.h"
#include "menus/MenuRounds.h"
#include "menus/PhaseMenu.h"
#include "platform/ContentReader.h"
#include "ui/TabMenu.h"

MenuStatus* MenuStatus::current = nullptr;

void MenuStatus::Read(const platform::ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("leagueMenu", leagueMenu);
  r.Ref("tournamentMenu", tournamentMenu);
  r.Refs("phaseMenus", phaseMenus);
}

void MenuStatus::OnCreate() {
  current = this;
  Initialize();
  Hide();
}

void MenuStatus::OnDestroy() {
  if (current == this) current = nullptr;
}

void MenuStatus::LoadMenu(const Ref<GameData>& game) {
  if (leagueMenu) leagueMenu->Hide();
  if (tournamentMenu) tournamentMenu->Hide();
  if (!game || !game->org) return;
  if (game->org->isLeague()) {
    if (leagueMenu) leagueMenu->Show();
    return;
  }
  if (!tournamentMenu) return;
  LoadTournamentMenus(game);
  if (MenuRounds* rounds = MenuRounds::current) rounds->Close();
  PhaseMenu* page = GetPhaseMenu(game->phase);
  auto at = std::find(tournamentMenu->menus.begin(), tournamentMenu->menus.end(), page);
  // Falls back to the first tab when the current phase has no page or no match brought its page
  // in.
  int index = at == tournamentMenu->menus.end() ? 0 : static_cast<int>(at - tournamentMenu->menus.begin());
  if (!tournamentMenu->menus.empty()) tournamentMenu->Show(this, index);
}

void MenuStatus::LoadTournamentMenus(const Ref<GameData>& game) {
  // Close the open tabs before the list is cleared, as afterwards they can't be reached through
  // it.
  for (UIMenu* tab : tournamentMenu->menus)
    if (tab && tab->isShowing()) tab->Close();
  tournamentMenu->menus.clear();
  for (const Ref<MatchData>& m : game->matches) {
    PhaseMenu* page = m ? GetPhaseMenu(m->phase) : nullptr;
    // Phases compare by enum order, so a page later than the game's current phase gets no tab.
    if (!page || page->phase > game->phase) continue;
    // Many matches share a phase; the page enters once, at the place of its first match.
    if (std::find(tournamentMenu->menus.begin(), tournamentMenu->menus.end(), page) != tournamentMenu->menus.end())
      continue;
    page->isDataLoaded = false;
    tournamentMenu->menus.push_back(page);
  }
  tournamentMenu->CreateTabButtons();
}

// Playoff phases share a page: the first playoff entry in phaseMenus answers for each of them.
PhaseMenu* MenuStatus::GetPhaseMenu(Phase phase) const {
  for (PhaseMenu* page : phaseMenus)
    if (page && (page->phase == phase || (PhaseExt::IsPlayoff(page->phase) && PhaseExt::IsPlayoff(phase))))
      return page;
  return nullptr;
}
