/*
 * Builds the two sides' figures into a grid of rows with bars, and lists each side's goals and
 * cards in a grid of its own. OnShow does this once per visit: it has the game system update its
 * statistics, sums each side through Figures, lets MatchStatRows::Build choose the rows for the
 * game mode and calls LoadGoals per side. OnExit clears the grids and isDataLoaded, so the next
 * visit reads the figures again.
 */
#include "ui/TabMatchStats.h"

#include <algorithm>

#include "data/MatchData.h"
#include "data/TeamMatchStats.h"
#include "footballers/player/Player.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/team/Team.h"
#include "platform/ContentReader.h"
#include "platform/RectTransform.h"
#include "ui/GridControl.h"
#include "ui/Icon.h"
#include "ui/MenuPause.h"
#include "ui/UI.h"

using namespace platform;

void TabMatchStats::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("statsGrid", statsGrid);
  r.Ref("team1Grid", team1Grid);
  r.Ref("team2Grid", team2Grid);
}

void TabMatchStats::OnCreate() {
  Initialize();
  Hide();
}

// Possession, shots, passes and corners come from the team's own statistics and keep their
// defaults when it has none. The other figures are added up over allPlayers.
MatchSideFigures TabMatchStats::Figures(const Team& team) {
  MatchSideFigures f;
  if (const Ref<TeamMatchStats>& s = team.stats) {
    f.possession = s->possession;
    f.shots = s->shots;
    f.onTarget = s->onTarget;
    f.passes = s->passes;
    f.passesComp = s->passesComp;
    f.corners = s->corners;
  }
  for (const Player* p : team.allPlayers) {
    if (!p) continue;
    const PlayerMatchStats& m = p->stats;
    f.tackles += m.tackles;
    f.offsides += m.offsides;
    f.fouls += m.fouls;
    f.saves += m.saves;
    f.blocked += m.blockeds;
    f.yellowCards += m.ycards;
    f.redCards += m.rcards;
  }
  return f;
}

void TabMatchStats::OnShow() {
  if (MenuPause* pause = MenuPause::current) pause->ShowHeader(1);
  // Without the figures grid nothing is loaded, the goal lists included, and the page is not
  // marked as loaded.
  if (isDataLoaded || !statsGrid) return;
  isDataLoaded = true;
  // Runs before Figures reads the statistics, so the rows show what this update leaves.
  if (GameSystem* s = Game::system.get()) s->UpdateStats();
  statsGrid->ClearRows();
  MatchSideFigures home = Team::homeTeam ? Figures(*Team::homeTeam) : MatchSideFigures{};
  MatchSideFigures away = Team::awayTeam ? Figures(*Team::awayTeam) : MatchSideFigures{};
  if (Game::isShootoutGame() && statsGrid->rowTemplate)
    UI::SetHeight(statsGrid->rowTemplate->GetComponent<RectTransform>(), kShootoutRowHeight);
  for (const MatchStatRow& row : MatchStatRows::Build(Game::mode(), home, away)) {
    RowValues values{{"title", row.title}, {"value1", row.homeText()}, {"value2", row.awayText()}};
    // Cards need two numbers a side, yellow before red: 3 and 1 read "3 / 1".
    if (row.kind == MatchStatRow::Kind::Cards) {
      values = {{"title", row.title},
                {"value1", std::to_string(home.yellowCards) + " / " + std::to_string(home.redCards)},
                {"value2", std::to_string(away.yellowCards) + " / " + std::to_string(away.redCards)}};
    }
    if (RowControl* r = statsGrid->AddRow(values)) UI::SetFillAmount(r, "bar/fill", row.bar());
  }
  // The grid is made as tall as its rows together: 8 rows of 90 give 720.
  if (auto* rt = statsGrid->GetComponent<RectTransform>())
    UI::SetHeight(rt, statsGrid->rowHeight() * static_cast<float>(statsGrid->rows.size()));
  if (const Ref<MatchData>& m = Game::match) {
    LoadGoals(team1Grid, m->GetTeam1Goals(), Team::homeTeam);
    LoadGoals(team2Grid, m->GetTeam2Goals(), Team::awayTeam);
  }
}

void TabMatchStats::LoadGoals(GridControl* grid, const List<std::string>& goals, const Team* team) {
  if (!grid) return;
  grid->ClearRows();
  for (const std::string& line : goals) {
    RowValues values{{"text", line}, {"icon", false}};
    grid->AddRow(values);
  }
  // The goals are already listed here; cards follow them only in a match.
  if (!Game::isMatch() || !team || !team->stats) return;
  // Sorted in a copy, so the team's own list keeps its order; cards that compare equal stay in the
  // order they had there.
  std::vector<Ref<CardInfo>> cards(team->stats->cards.begin(), team->stats->cards.end());
  std::stable_sort(cards.begin(), cards.end(), [](const Ref<CardInfo>& a, const Ref<CardInfo>& b) {
    return a && b && a->CompareTo(*b) < 0;
  });
  for (const Ref<CardInfo>& card : cards) {
    if (!card || !card->player) continue;
    RowValues values{{"text", card->player->name + " " + std::to_string(card->minute) + "'"},
                     {"icon", Icon::GetCardIcon(card->card)}};
    grid->AddRow(values);
  }
}

void TabMatchStats::OnExit() {
  isDataLoaded = false;
  for (GridControl* g : {statsGrid, team1Grid, team2Grid})
    if (g) g->ClearRows();
}
