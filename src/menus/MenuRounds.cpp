/*
 * Fills two grids side by side: one knockout phase on the left and what follows it on the right.
 * LoadMatches takes the game from MenuOrgs, opens the menu, and looks at whether the next phase
 * already has first-leg matches to decide what the right panel holds and how wide it is. Both
 * sides go through LoadPhaseMatches, which rebuilds the grid's rows and then has UpdateGridSize
 * fit the panel to them.
 */
#include "menus/MenuRounds.h"

#include <algorithm>

#include "data/User.h"
#include "data/PhaseExt.h"
#include "foundation/color/ColorX.h"
#include "menus/MenuOrgs.h"
#include "platform/ContentReader.h"
#include "platform/Graphic.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "ui/GridControl.h"
#include "ui/UI.h"

using namespace platform;

MenuRounds* MenuRounds::current = nullptr;

void MenuRounds::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("header1", header1);
  r.Ref("header2", header2);
  r.Ref("grid1", grid1);
  r.Ref("grid2", grid2);
  r.Ref("panel1", panel1);
  r.Ref("panel2", panel2);
}

void MenuRounds::OnCreate() {
  current = this;
  Initialize();
  Hide();
}

void MenuRounds::OnDestroy() {
  // Another instance may have registered since, so the pointer is cleared only while it still
  // names this one.
  if (current == this) current = nullptr;
}

// The menu opens before the game is checked, so without a game it appears with whatever the grids
// held.
void MenuRounds::LoadMatches(Phase phase) {
  const Ref<GameData>& game = MenuOrgs::current ? MenuOrgs::current->activeGame() : nullptr;
  Show();
  if (!game) return;
  // The next phase is the enum's next number, so Phase values must stay in playing order.
  auto next = static_cast<Phase>(static_cast<int>(phase) + 1);
  if (header1) header1->text = PhaseExt::ToUpName(phase);
  if (header2) header2->text = PhaseExt::ToUpName(next);
  LoadPhaseMatches(game, phase, 1, grid1, true, true);
  if (game->GetPhaseMatches(next, 1).empty()) {
    UI::SetPosX(panel1, kSlotsLeftX);
    UI::SetPosX(panel2, kRightX);
    UI::SetWidth(panel2, kSlotsRightWidth);
    LoadPhaseMatches(game, phase, 2, grid2, false, false);
  } else {
    UI::SetPosX(panel1, kPairsLeftX);
    UI::SetPosX(panel2, kRightX);
    UI::SetWidth(panel2, kPairsRightWidth);
    // A next phase that is not a playoff gets one block per tie and a "V" in place of the score.
    bool playoff = PhaseExt::IsPlayoff(next);
    LoadPhaseMatches(game, next, 1, grid2, playoff, playoff);
  }
}

namespace {
// The children of a leg's block.
struct LegPaths {
  const char *prefix, *score, *t1Name, *t2Name;
};
constexpr LegPaths kFirstLeg{"m1/", "m1/score", "m1/t1_name", "m1/t2_name"};
constexpr LegPaths kSecondLeg{"m2/", "m2/score", "m2/t1_name", "m2/t2_name"};

// Colours come after AddValues has written the texts: a black score for a played leg, white for
// one to come, and the user's own team name picked out on whichever side it plays.
void FillLeg(RowControl* row, const LegPaths& leg, const Ref<MatchData>& m) {
  m->AddValues(row, leg.prefix, false, true, false);
  UI::SetValue(row, leg.score, m->played ? Color::Black() : Color::White());
  if (User::team && m->team1Id == User::team->id) UI::SetValue(row, leg.t1Name, ColorX::ToColor(MenuRounds::kUserColor));
  else if (User::team && m->team2Id == User::team->id) UI::SetValue(row, leg.t2Name, ColorX::ToColor(MenuRounds::kUserColor));
}

void SingleBlock(RowControl* row) {
  UI::SetValue(row, "m2", false);
  UI::SetPosY(UI::FindRect(row, "m1"), 0);
}
}  // namespace

void MenuRounds::LoadPhaseMatches(const Ref<GameData>& game, Phase phase, int mode, GridControl* grid, bool showRounds,
                                  bool showScore) {
  if (!grid || !game) return;
  List<Ref<MatchData>> firstLegs = game->GetPhaseMatches(phase, 1);
  bool twoLegs = mode <= 1 && showRounds && game->IsDoubleRound(phase);
  List<Ref<MatchData>> secondLegs = twoLegs ? game->GetPhaseMatches(phase, 2) : List<Ref<MatchData>>{};
  grid->ClearRows();
  grid->rowMarginSize = twoLegs ? kTwoLegMargin : 0;
  if (mode == 1) {
    for (std::size_t i = 0; i < firstLegs.size(); ++i) {
      RowValues none;
      RowControl* row = grid->AddRow(none, UIItem(firstLegs[i]));
      if (!row) continue;
      UI::SetValue(row, "m1", true);
      UI::SetValue(row, "m2", true);
      FillLeg(row, kFirstLeg, firstLegs[i]);
      // Legs are paired by index, so both lists must hold the ties in the same order. A tie with
      // no second leg falls back to one block.
      if (twoLegs && i < secondLegs.size()) FillLeg(row, kSecondLeg, secondLegs[i]);
      else SingleBlock(row);
      // Must follow FillLeg, whose score text and colour it overwrites.
      if (!showScore) {
        for (const LegPaths& leg : {kFirstLeg, kSecondLeg}) {
          UI::SetValue(row, leg.score, "V");
          UI::SetValue(row, leg.score, Color::White());
          // The prefix's first two characters name the block itself: "m1/" gives "m1".
          UI::SetValue(row, std::string(leg.prefix, 2), ColorX::ToColor(kPairColor));
        }
      }
    }
  } else if (mode == 2 && firstLegs.size() >= 2) {
    // Two ties feed one slot: 8 ties give 4 slots, and 5 give 2 by integer division. A single tie,
    // such as a final, gives none.
    for (std::size_t i = 0; i < firstLegs.size() / 2; ++i) {
      RowValues none;
      RowControl* row = grid->AddRow(none);
      if (!row) continue;
      UI::SetValue(row, "m1", true);
      UI::SetValue(row, "m1/t1_name", "");
      UI::SetValue(row, "m1/t2_name", "");
      UI::SetValue(row, "m1/score", "");
      UI::SetValue(row, "m1/t1_logo", false);
      UI::SetValue(row, "m1/t2_logo", false);
      UI::SetValue(row, "m1", ColorX::ToColor(kSlotColor, kSlotAlpha));
      SingleBlock(row);
    }
  }
  UpdateGridSize(grid);
}

void MenuRounds::UpdateGridSize(GridControl* grid) {
  if (!grid) return;
  RectTransform* parent = grid->transform().parent() ? &RectTransform::Of(grid->transform().parent()->object()) : nullptr;
  int n = std::clamp(static_cast<int>(grid->rows.size()), 1, kMaxRowsSized);
  // Margins lie between rows, hence one less than the rows: 3 rows of 100 with margin 20 make 120
  // * 3 - 20 = 340. No rows are sized as 1, and 6 as 4.
  float h = (grid->rowHeight() + static_cast<float>(grid->rowMarginSize)) * static_cast<float>(n) -
            static_cast<float>(grid->rowMarginSize);
  UI::SetHeight(parent, h);
}
