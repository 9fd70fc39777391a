/*
 * Fills four grids from the teams' match statistics the first time the tab is shown, and empties
 * them on exit. OnShow hands each team and its two grids to LoadTeam. The isDataLoaded flag holds
 * back a second load until OnExit clears it.
 */
#include "ui/TabShooterStats.h"

#include "footballers/player/Player.h"
#include "match/team/Team.h"
#include "platform/ContentReader.h"
#include "ui/GridControl.h"
#include "ui/KitImage.h"
#include "ui/MenuPause.h"

void TabShooterStats::Read(const platform::ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("homeGkGrid", homeGkGrid);
  r.Ref("awayGkGrid", awayGkGrid);
  r.Ref("homePlayersGrid", homePlayersGrid);
  r.Ref("awayPlayersGrid", awayPlayersGrid);
}

void TabShooterStats::OnCreate() {
  Initialize();
  Hide();
}

void TabShooterStats::OnShow() {
  // Stands before the early return, so the header is set on each showing, loaded or not.
  if (MenuPause* pause = MenuPause::current) pause->ShowHeader(2);
  if (isDataLoaded) return;
  isDataLoaded = true;
  if (Team::homeTeam) LoadTeam(*Team::homeTeam, homeGkGrid, homePlayersGrid);
  if (Team::awayTeam) LoadTeam(*Team::awayTeam, awayGkGrid, awayPlayersGrid);
}

void TabShooterStats::LoadTeam(const Team& team, GridControl* gkGrid, GridControl* playersGrid) {
  if (gkGrid && team.goalkeeper) {
    Player& gk = *team.goalkeeper;
    gkGrid->ClearRows();
    RowValues values{{"name", gk.name}, {"saves", gk.stats.saves}, {"conGoals", gk.stats.concededGoals}};
    if (RowControl* row = gkGrid->AddRow(values)) KitImage::Show(row, "photo", gk.GetJersey().get());
  }
  if (!playersGrid) return;
  playersGrid->ClearRows();
  int number = 0;
  for (Player* p : team.shooterPlayers) {
    // A null entry uses up no number, since the count rises only further down: with the second of
    // three missing, the rows read 1. and 2.
    if (!p) continue;
    int kicks = static_cast<int>(p->stats.shootouts.size());
    RowValues values{{"num", std::to_string(++number) + "."}, {"name", p->name}, {"shots", kicks},
                     {"goals", p->stats.goals}, {"ball", p->stats.goals > 0}};
    if (RowControl* row = playersGrid->AddRow(values)) KitImage::Show(row, "photo", p->GetJersey().get());
  }
}

void TabShooterStats::OnExit() {
  isDataLoaded = false;
  for (GridControl* g : {homeGkGrid, awayGkGrid, homePlayersGrid, awayPlayersGrid})
    if (g) g->ClearRows();
}
