/*
 * Draws a league table with coloured zones beside the matches of one week. OnStart sets the row
 * sizes and the hook that colours fixture rows; the first OnShow with a game then sets up the
 * legend, fills the table and opens a tab. The legend has to come before the table, because the
 * rows copy their zone icons from the legend images. The two tabs share _activeBtn and both load
 * their week through LoadFixture.
 */
#include "menus/MenuStandings.h"

#include "competitions/Rank.h"
#include "data/User.h"
#include "foundation/color/ColorX.h"
#include "menus/ScreenReport.h"
#include "platform/Button.h"
#include "platform/ContentReader.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "ui/GridControl.h"
#include "ui/UI.h"

using namespace platform;

MenuStandings* MenuStandings::current = nullptr;

namespace {
struct RowHeights {
  float rank, fixture;
};
// Table and fixture rows by the league's size.
RowHeights HeightsFor(int teamCount) {
  // Fewer teams get taller rows: 9 teams give 56 and 70, 16 give 46 and 54, 18 give 46 and 46. A
  // missing league counts as 0 teams and takes the tallest.
  if (teamCount < 10) return {56, 70};
  if (teamCount <= 15) return {46, 60};
  if (teamCount <= 17) return {46, 54};
  return {46, 46};
}
constexpr int kSmallLeagueRowMargin = 1;
constexpr int kSmallLeague = 10;
// The user's match in the fixture list: a dark veil.
constexpr float kUserMatchAlpha = 0.25f;

// An empty path leaves the sprite as it was.
void ReadSprite(const ContentReader& r, const char* key, std::shared_ptr<Sprite>& out) {
  std::string path;
  r.Get(key, path);
  if (!path.empty()) out = Sprite::LoadContent(path);
}

// Switches the item on as well, so a caller may hide a legend item first and bring it back here
// when the league needs it.
void SetLegend(Image* item, const std::shared_ptr<Sprite>& icon, const std::string& text) {
  if (!item) return;
  item->object().SetActive(true);
  item->sprite = icon;
  UI::SetValue(item, "text", text);
}
}  // namespace

void MenuStandings::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("gridRank", gridRank);
  r.Ref("gridFixture", gridFixture);
  r.Ref("statusAsc1", statusAsc1);
  r.Ref("statusAsc2", statusAsc2);
  r.Ref("statusRel", statusRel);
  ReadSprite(r, "iconPosUp", iconPosUp);
  ReadSprite(r, "iconPosFixed", iconPosFixed);
  ReadSprite(r, "iconPosDown", iconPosDown);
  ReadSprite(r, "iconAscent", iconAscent);
  ReadSprite(r, "iconRelegation", iconRelegation);
  ReadSprite(r, "iconSL", iconSL);
  ReadSprite(r, "iconML", iconML);
  ReadSprite(r, "iconQualified", iconQualified);
  r.Ref("btnResults", btnResults);
  r.Ref("btnNextWeek", btnNextWeek);
  r.Get("wonScoreColor", wonScoreColor);
}

void MenuStandings::OnCreate() {
  current = this;
  Initialize();
  Close();
}

void MenuStandings::OnDestroy() {
  if (current == this) current = nullptr;
}

// Asked for afresh at each use and not kept in the menu, so callers test it for null.
Ref<GameData> MenuStandings::game() const { return User::game1(); }

void MenuStandings::OnStart() {
  Ref<GameData> g = game();
  if (!g) return;
  // In week 1 there is no earlier week, so the tab announces that week's matches; in week 5 it
  // reads "Week 4 Results".
  UI::SetValue(this, "fixture/header/btn_weekResults/text",
               g->week < 2 ? std::string("Week 1 Matches") : "Week " + std::to_string(g->week - 1) + " Results");
  // Once the league is complete the current week has been played too, so the second tab also
  // speaks of results.
  if (g->isCompleted) UI::SetValue(this, "fixture/header/btn_nextMatches/text", "Week " + std::to_string(g->week) + " Results");
  RowHeights h = HeightsFor(g->org ? g->org->teamCount : 0);
  // Heights go on the row templates, so they must be set before rows are made from them.
  if (gridRank && gridRank->rowTemplate) UI::SetHeight(gridRank->rowTemplate->GetComponent<RectTransform>(), h.rank);
  if (gridFixture && gridFixture->rowTemplate)
    UI::SetHeight(gridFixture->rowTemplate->GetComponent<RectTransform>(), h.fixture);
  if (gridRank && g->org && g->org->teamCount < kSmallLeague) gridRank->rowMarginSize = kSmallLeagueRowMargin;
  if (gridFixture) gridFixture->onRowAdded = [this](RowControl* row) { Fixture_OnRowAdded(row); };
}

void MenuStandings::OnShow() {
  // The flag is set only after a full load, so a show without a game loads nothing and a later one
  // tries again.
  if (isDataLoaded || !game()) return;
  DefineStatusIcons();
  if (gridRank && game()->org) gridRank->SetHeaderText(game()->org->name());
  LoadRankList();
  // The click handlers double as loaders: calling one marks its tab and fills the fixture grid.
  if (game()->isContinues()) WeekResults_Click();
  else NextMatches_Click();
  isDataLoaded = true;
  if (!ScreenReport::active() || !gridRank) return;
  // Each row as it reads on screen: rank, name, points and goal difference.
  for (RowControl* row : gridRank->rows) {
    auto text = [&](const char* path) {
      Text* t = UI::FindText(row, path);
      return t ? t->text : std::string("?");
    };
    ScreenReport::Say("standings row " + text("rank") + " " + text("name") + " | " + text("points") + " " + text("gd"));
  }
  ScreenReport::Say("standings ready");
}

void MenuStandings::DefineStatusIcons() {
  Ref<GameData> g = game();
  Ref<OrgData> org = g ? g->org : nullptr;
  if (!org) return;
  if (org->isClubLeague()) {
    // Hidden by default; the top European league below switches it back on.
    if (statusAsc2) statusAsc2->object().SetActive(false);
    // Levels 1 and 2 show the relegation legend, level 3 and beyond do not.
    if (statusRel) statusRel->object().SetActive(org->level < 3);
    if (org->level == 1) {
      SetLegend(statusAsc1, iconSL, "Stars League");
      if (org->region == Region::Europe) {
        SetLegend(statusAsc2, iconML, "Major League");
        // With three legend items in view, the last two move to their own places.
        if (statusRel) UI::SetPosX(statusRel->GetComponent<RectTransform>(), kRelegationLegendX);
        if (statusAsc2) UI::SetPosX(statusAsc2->GetComponent<RectTransform>(), kSecondLegendX);
      }
    } else {
      SetLegend(statusAsc1, iconAscent, "Ascent");
    }
    if (statusRel) {
      statusRel->sprite = iconRelegation;
      UI::SetValue(statusRel, "text", "Relegation");
    }
  } else if (org->isNationalLeague()) {
    // A national league has one legend item, for the teams that qualify for its region's cup.
    if (statusAsc2) statusAsc2->object().SetActive(false);
    if (statusRel) statusRel->object().SetActive(false);
    SetLegend(statusAsc1, iconQualified, ToString(org->region) + " Cup");
  }
}

void MenuStandings::LoadRankList() {
  Ref<GameData> g = game();
  if (!g || !g->org || !gridRank) return;
  RankTargets targets = Rank::GetRankTargets(*g->org);
  List<RankInfo> ranks = Rank::GetRanks(true, g->teams, g->matches);
  // Cleared first, so an old rank does not linger when the user's team is not in this table.
  _myRank.reset();
  for (const RankInfo& r : ranks)
    if (r.team && r.team->IsUserTeam()) {
      _myRank = r;
      break;
    }
  gridRank->ClearRows();
  for (const RankInfo& info : ranks) {
    RowValues none;
    RowControl* row = gridRank->AddRow(none, UIItem(info.team));
    if (!row) continue;
    info.AddValues(row, "", false, false);
    // A finished league shows no movement arrows; a club league gives its cup to rank 1 instead.
    if (g->isCompleted) {
      UI::SetValue(row, "pos", false);
      UI::SetValue(row, "cup", g->org->isClubLeague() && info.rank == 1);
    } else {
      // Arrows appear from week 3 on.
      UI::SetValue(row, "pos", g->week > 2);
      UI::SetValue(row, "cup", false);
      int stored = info.team ? info.team->rank : 0;
      // The fresh rank is compared with the one stored in the team: now 3 and stored 5 is a rise,
      // because a smaller rank is better.
      UI::SetValue(row, "pos", info.rank == stored ? iconPosFixed : info.rank < stored ? iconPosUp : iconPosDown);
    }
    bool user = info.team && info.team->IsUserTeam();
    const char* userTint = kUserMidColor;
    // Shows the zone stripe in its colour and the legend's icon; without a legend image the icon
    // is null.
    auto mark = [&](const char* color, Image* legend) {
      UI::SetValue(row, "qual", true);
      UI::SetValue(row, "qual", ColorX::ToColor(color));
      UI::SetValue(row, "status", true);
      UI::SetValue(row, "status", legend ? legend->sprite : nullptr);
    };
    // Each limit is the last rank of its zone, tested from the top down. With limits 4, 6 and 17,
    // ranks 1 to 4 take the first mark, 5 and 6 the second, 7 to 17 none, and 18 onwards
    // relegation. Equal first and second limits leave the second zone empty.
    if (info.rank <= targets.asc1Rank) {
      mark(kAsc1Color, statusAsc1);
      userTint = kUserAscColor;
    } else if (info.rank <= targets.asc2Rank) {
      mark(kAsc2Color, statusAsc2);
      userTint = kUserAscColor;
    } else if (info.rank <= targets.relRank) {
      UI::SetValue(row, "qual", false);
      UI::SetValue(row, "status", false);
    } else {
      mark(kRelColor, statusRel);
      userTint = kUserRelColor;
    }
    // The user's row is tinted by the zone found above, so this must stay after the zone tests.
    if (user && row->graphic) row->graphic->color = ColorX::ToColor(userTint, kUserTintAlpha);
  }
}

// The old tab is dimmed before the new one is lit. On the first call there is no old tab.
void MenuStandings::ActivateTab(Button* button) {
  if (_activeBtn) {
    UI::SetValue(_activeBtn, "line", false);
    UI::SetValue(_activeBtn, "text", ColorX::ToColor(kTabColor));
  }
  _activeBtn = button;
  UI::SetValue(button, "line", true);
  UI::SetValue(button, "text", ColorX::ToColor(kActiveTabColor));
}

void MenuStandings::WeekResults_Click() {
  // A click on the open tab is ignored. The test needs a non-null active button, so the list still
  // loads when the button reference is missing.
  if (!game() || (_activeBtn && _activeBtn == btnResults)) return;
  ActivateTab(btnResults);
  // In week 1 this passes 0, which LoadFixture raises to 1, so both tabs then list the same
  // matches.
  LoadFixture(game()->week - 1);
}

void MenuStandings::NextMatches_Click() {
  if (!game() || (_activeBtn && _activeBtn == btnNextWeek)) return;
  ActivateTab(btnNextWeek);
  LoadFixture(game()->week);
}

void MenuStandings::LoadFixture(int week) {
  Ref<GameData> g = game();
  if (!g || !gridFixture) return;
  gridFixture->ClearRows();
  for (const Ref<MatchData>& m : g->GetWeekMatches(week < 2 ? 1 : week)) {
    RowValues none;
    RowControl* row = gridFixture->AddRow(none, UIItem(m));
    if (!row) continue;
    m->AddValues(row, "", true, false, true);
    UI::SetValue(row, "div", m->played ? "-" : "V");
    // The flag shows or hides the score fields; the numbers are written below only for a played
    // match.
    UI::SetValue(row, "t1_score", m->played);
    UI::SetValue(row, "t2_score", m->played);
    if (m->played) {
      UI::SetValue(row, "t1_score", m->GetTeam1Score());
      UI::SetValue(row, "t2_score", m->GetTeam2Score());
    }
  }
  gridFixture->FadeEffect();
}

// Called by the fixture grid through onRowAdded. It reads the match from the row's item, so
// LoadFixture must attach one to the row.
void MenuStandings::Fixture_OnRowAdded(RowControl* row) {
  const Ref<MatchData>* m = row ? row->data.As<Ref<MatchData>>() : nullptr;
  if (!m || !*m) return;
  const MatchData& match = **m;
  if (match.IsUserMatch() && row->graphic) {
    row->graphic->SetEnabled(true);
    row->graphic->color = ColorX::ToColor("000000", kUserMatchAlpha);
  }
  // Colours the winner's score: 2-1 marks t1_score, 0-1 marks t2_score, and a draw marks neither.
  if (match.played && match.GetTeam1Score() != match.GetTeam2Score())
    UI::SetValue(row, match.GetTeam1Score() > match.GetTeam2Score() ? "t1_score" : "t2_score", wonScoreColor);
}
