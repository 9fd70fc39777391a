/*
 * Fills the group stage page from the active competition's matches. The first show that finds a
 * competition builds one row per group and fills the small table in each; later shows return at
 * once while isDataLoaded stays set. Selecting a row leads to ShowGroupDetails, which rebuilds the
 * fixture list and the large table for that group. Group ids count from 1 and rows from 0, so each
 * crossing between them adds or subtracts one.
 */
#include "menus/TabGroups.h"

#include "competitions/Group.h"
#include "competitions/Rank.h"
#include "data/PhaseExt.h"
#include "data/User.h"
#include "foundation/color/ColorX.h"
#include "menus/MenuOrgs.h"
#include "platform/ContentReader.h"
#include "platform/Graphic.h"
#include "ui/GridControl.h"
#include "ui/UI.h"

using namespace platform;

TabGroups* TabGroups::current = nullptr;

void TabGroups::Read(const ContentReader& r) {
  PhaseMenu::Read(r);
  r.Ref("rankGrid", rankGrid);
  r.Ref("groupsGrid", groupsGrid);
  r.Ref("fixtureGrid", fixtureGrid);
}

void TabGroups::OnStart() { current = this; }

void TabGroups::OnDestroy() {
  if (current == this) current = nullptr;
}

const Ref<GameData>& TabGroups::game() const {
  // The method returns a reference, so the empty result must outlive the call.
  static const Ref<GameData> none;
  return MenuOrgs::current ? MenuOrgs::current->activeGame() : none;
}

std::string TabGroups::StatusText(int groupCount) {
  switch (groupCount) {
    case 4: return PhaseExt::ToName(Phase::QuarterFinals) + " (Group winners and runners-up teams)";
    case 8: return PhaseExt::ToName(Phase::RoundOf16) + " (Group winners and runners-up teams)";
    // Two teams from each of 6 groups make 12, and four third-placed ones fill up the 16.
    case 6:
      return PhaseExt::ToName(Phase::RoundOf16) + " (Group winners, runners-up, and the best four third-placed teams)";
    default: return "";
  }
}

void TabGroups::OnShow() {
  // The flag is set only once a competition is there, so a show without one leaves the next free
  // to load.
  if (isDataLoaded || !game() || !game()->org) return;
  isDataLoaded = true;
  ShowInfo();
  // The rows must exist before LoadGroups, which looks for a table inside each.
  CreateGroupGrids();
  LoadGroups();
}

void TabGroups::ShowInfo() { UI::SetValue(this, "rank/footer/status/text", StatusText(game()->org->groupCount())); }

void TabGroups::CreateGroupGrids() {
  if (!groupsGrid) return;
  groupsGrid->ClearRows();
  for (int g = 1; g <= game()->org->groupCount(); ++g) {
    RowValues values;
    values["header/text"] = UIValue(Group::ToName(g));
    groupsGrid->AddRow(values, UIItem(g));
  }
}

void TabGroups::LoadGroups() {
  if (!groupsGrid) return;
  for (std::size_t i = 0; i < groupsGrid->rows.size(); ++i)
    LoadRanks(static_cast<int>(i) + 1, UI::Find<GridControl>(groupsGrid->rows[i], "table"));
  groupsGrid->onRowSelected = [this](RowControl* row) { OnRowSelected(row); };
  // A groupId of 0 or beyond the rows selects nothing; group 3 selects row 2.
  int userGroup = User::team ? User::team->groupId : 0;
  if (userGroup > 0 && userGroup <= static_cast<int>(groupsGrid->rows.size())) groupsGrid->SelectRow(userGroup - 1);
}

// Serves both the small tables and the large one; the ranking is computed from the group's matches
// on each call.
void TabGroups::LoadRanks(int groupId, GridControl* grid) {
  if (!grid) return;
  List<Ref<MatchData>> matches = game()->GetGroupMatches(groupId);
  List<RankInfo> ranks = Rank::GetRanks(true, matches);
  grid->ClearRows();
  grid->FadeEffect();
  for (const RankInfo& info : ranks) {
    RowValues none;
    RowControl* row = grid->AddRow(none, UIItem(info.team));
    if (!row) continue;
    info.AddValues(row, "", false, false);
    UI::SetValue(row, "qual", info.rank <= kQualifiers);
    if (info.team && info.team->IsUserTeam() && row->graphic) row->graphic->color = ColorX::ToColor(kUserRowColor);
  }
}

void TabGroups::OnRowSelected(RowControl* row) {
  if (row) ShowGroupDetails(row->index + 1);
}

void TabGroups::ShowGroupDetails(int groupId) {
  LoadMatches(groupId);
  LoadRanks(groupId, rankGrid);
  UI::SetValue(this, "rank/header/text", Group::ToName(groupId));
}

void TabGroups::LoadMatches(int groupId) {
  if (!fixtureGrid) return;
  fixtureGrid->ClearRows();
  fixtureGrid->FadeEffect();
  // Three weeks make one round, so a roundCount of 2 gives 6 rows.
  int weeks = 3 * game()->org->roundCount;
  for (int w = 1; w <= weeks; ++w) {
    RowValues values;
    values["week/text"] = UIValue("Week " + std::to_string(w));
    RowControl* row = fixtureGrid->AddRow(values, UIItem(w));
    if (!row) continue;
    for (const Ref<MatchData>& m : game()->GetGroupMatches(groupId, w)) {
      // The match's num picks its cells within the week's row, for example m2/score.
      std::string p = "m" + std::to_string(m->num) + "/";
      m->AddValues(row, p, true, false, false);
      if (m->played) {
        UI::SetValue(row, p + "score", Color::Black());
        UI::SetValue(row, p + "pane", ColorX::ToColor(kPlayedPaneColor));
      }
      if ((User::team && m->team1Id == User::team->id)) UI::SetValue(row, p + "t1_name", ColorX::ToColor(kUserNameColor));
      else if ((User::team && m->team2Id == User::team->id)) UI::SetValue(row, p + "t2_name", ColorX::ToColor(kUserNameColor));
    }
  }
}
