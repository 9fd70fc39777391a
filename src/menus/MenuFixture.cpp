/*
 * Builds the user's match list once at start and draws the calendar from it on each show. Choosing
 * flows one way: Row1_Click marks a calendar row and calls LoadFixture, which lists the matches
 * around it and passes the same match to Row2_Click, which calls ShowMatchInfo. Code that selects
 * a row itself goes through the same click methods, so the marks and the panels stay in step.
 * _selRow1 and _selRow2 are plain pointers to grid rows and must be dropped whenever their grid is
 * cleared.
 */
#include "menus/MenuFixture.h"

#include <algorithm>
#include <cctype>

#include "app/App.h"
#include "data/User.h"
#include "data/GameData.h"
#include "data/OrgData.h"
#include "data/TeamMatchStats.h"
#include "foundation/color/ColorX.h"
#include "menus/MenuMain.h"
#include "menus/ScreenReport.h"
#include "menus/UserCalendar.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/ContentReader.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "ui/GridControl.h"
#include "ui/Navbar.h"
#include "ui/UI.h"

using namespace platform;

MenuFixture* MenuFixture::current = nullptr;

namespace {
// The calendar's row outlines: plain, and the chosen row's.
constexpr const char* kPlainOutline = "202020";
constexpr float kPlainOutlineAlpha = 0.5f;
constexpr float kPlainOutlineWidth = 1;
constexpr const char* kSelOutline = "FF0080";
constexpr float kSelOutlineWidth = 6;
// The statistics of an unplayed match are dimmed.
constexpr float kUnplayedStatsAlpha = 0.4f;

std::string Upper(std::string s) {
  // The lambda takes unsigned char because std::toupper is undefined for negative values, which a
  // plain char can hold for letters outside ASCII.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

// A path without a graphic is skipped, so callers need not know whether a row has that part.
void Tint(const Component* parent, const std::string& path, const Color& c) {
  if (Graphic* g = UI::FindGraphic(parent, path)) g->color = c;
}

// The user's team's name in a calendar row.
void TintUserName(const Component* row, const MatchData& m, const char* color) {
  // Without a user team neither name is tinted.
  if (User::team && m.team1Id == User::team->id) Tint(row, "match/t1_name", ColorX::ToColor(color));
  else if (User::team && m.team2Id == User::team->id) Tint(row, "match/t2_name", ColorX::ToColor(color));
}

// The result points into the row's own data, so it must not be kept after the row is gone.
const Ref<MatchData>* MatchOf(const RowControl* row) { return row ? row->data.As<Ref<MatchData>>() : nullptr; }
}  // namespace

void MenuFixture::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("statsGrid", statsGrid);
  r.Ref("goals1Grid", goals1Grid);
  r.Ref("goals2Grid", goals2Grid);
  r.Ref("calendarGrid", calendarGrid);
  r.Ref("fixtureGrid", fixtureGrid);
}

void MenuFixture::OnCreate() {
  current = this;
  Initialize();
  Hide();
}

void MenuFixture::OnDestroy() {
  if (current == this) current = nullptr;
}

void MenuFixture::OnStart() {
  // LoadCalendar only reads _matches; to show a changed list, call CreateMatchList first and
  // LoadCalendar after it.
  CreateMatchList();
  if (calendarGrid) calendarGrid->onRowClick = [this](RowControl* row) { Row1_Click(row); };
  if (fixtureGrid) fixtureGrid->onRowClick = [this](RowControl* row) { Row2_Click(row); };
}

void MenuFixture::CreateMatchList() {
  _matches = UserCalendar::CreateMatchList();
  _nextMatch = nullptr;
  // The list's order decides: the first unplayed match is the next one, whatever its competition.
  for (const Ref<MatchData>& m : _matches)
    if (!m->played) {
      _nextMatch = m;
      break;
    }
  // With every match played the last one stands in, so the calendar still has a row to select.
  // _nextMatch stays null only for an empty list.
  if (!_nextMatch && !_matches.empty()) _nextMatch = _matches.back();
}

Ref<MatchData> MenuFixture::GetMatch(int id) const {
  // id is a position in _matches, not an id of the match; with 40 matches, 0 to 39 are valid and
  // the rest give null.
  if (id < 0 || id >= static_cast<int>(_matches.size())) return nullptr;
  return _matches[static_cast<std::size_t>(id)];
}

Color MenuFixture::GetColor(const MatchData& match, float a) {
  // A match without a competition counts as 0 and falls to the default, where a has no effect.
  int gameId = match.game ? match.game->id : 0;
  switch (gameId) {
    case 1: return ColorX::ToColor("7B8078", a);
    case 2: return ColorX::ToColor("B72E00", a);
    case 3: return ColorX::ToColor("2867B4", a);
    default: return Color::White();
  }
}

void MenuFixture::OnShow() {
  LoadCalendar();
  Navbar::Show(this, NavButton::Back);
  Navbar::ShowHeader(menuName);
  // The hub's canvas is off while the calendar shows; OnClose switches it on again, so the two
  // must stay paired.
  if (MenuMain* hub = MenuMain::current; hub && hub->mainCanvas) hub->mainCanvas->SetEnabled(false);
  if (ScreenReport::active()) {
    ScreenReport::Say("calendar rows " + std::to_string(calendarGrid ? calendarGrid->rows.size() : 0));
    ScreenReport::Targets targets;
    if (Navbar::current) targets.push_back({"back", Navbar::current->backButton()});
    ScreenReport::Ready("calendar", targets);
  }
}

void MenuFixture::OnClose() {
  for (GridControl* g : {goals1Grid, goals2Grid, calendarGrid, fixtureGrid})
    if (g) g->ClearRows();
  // The rows these point to were cleared just above.
  _selRow1 = _selRow2 = nullptr;
  if (MenuMain* hub = MenuMain::current; hub && hub->mainCanvas) hub->mainCanvas->SetEnabled(true);
}

NavStatus MenuFixture::OnNavigatedBack() {
  Close();
  return NavStatus::Close;
}

void MenuFixture::LoadCalendar() {
  if (!calendarGrid) return;
  calendarGrid->ClearRows();
  // Besides pointing to cleared rows, an old selection would make Row1_Click restore the outline
  // of a row that is gone.
  _selRow1 = _selRow2 = nullptr;
  RowControl* nextRow = nullptr;
  for (const Ref<MatchData>& m : _matches) {
    RowValues none;
    RowControl* row = calendarGrid->AddRow(none, UIItem(m));
    if (!row) continue;
    m->AddValues(row, "match/", true, false, false);
    Tint(row, "header", GetColor(*m, 1));
    // The same competition colour as the header, at a quarter of its opacity.
    Tint(row, "match/skin", GetColor(*m, 0.25f));
    std::string name = m->name();
    Ref<OrgData> org = m->org();
    // The ids are those GetColor uses, so a new competition needs a case in both places.
    switch (m->game ? m->game->id : 0) {
      case 1:
        Tint(row, "match", ColorX::ToColor("FFFFFF"));
        UI::SetValue(row, "header/text", name);
        break;
      case 2:
        Tint(row, "match", ColorX::ToColor("FF9367"));
        UI::SetValue(row, "header/text", "CUP - " + name);
        break;
      case 3:
        Tint(row, "match", ColorX::ToColor("5FAFFF"));
        // The prefix comes from the competition's code, and SL is tested first. A code with
        // neither part leaves the header text untouched.
        if (org && org->code.find("SL") != std::string::npos) UI::SetValue(row, "header/text", "SL - " + name);
        else if (org && org->code.find("ML") != std::string::npos) UI::SetValue(row, "header/text", "ML - " + name);
        break;
      default: break;
    }
    if (m->played) Tint(row, "match/pane", ColorX::ToColor("FFC000"));
    TintUserName(row, *m, "910039");
    UI::SetOutline(row, kPlainOutlineWidth, ColorX::ToColor(kPlainOutline, kPlainOutlineAlpha));
    // Remembered here and selected after the loop, when all rows exist and the scroll position can
    // be set.
    if (m == _nextMatch) nextRow = row;
  }
  if (!nextRow) return;
  // A next match at index 10 scrolls to 8. Indexes 0 and 1 are left alone, as the subtraction
  // would go below zero.
  if (nextRow->index >= kRowsAboveNext) calendarGrid->SetScrollPos(nextRow->index - kRowsAboveNext);
  calendarGrid->SelectRow(nextRow);
  // Fills the matchday list and the match information just as a press on the row would.
  Row1_Click(nextRow);
}

void MenuFixture::NextPage_Click(int dir) {
  if (!calendarGrid || calendarGrid->rows.empty()) return;
  UI::PlaySound(SoundType::SetClick);
  int count = static_cast<int>(calendarGrid->rows.size());
  // Without a selection the step starts from row 0. In a list of 38, a step of 1 from row 37 stays
  // at 37, and Row1_Click then ignores the unchanged row.
  int at = std::clamp((_selRow1 ? _selRow1->index : 0) + dir, 0, count - 1);
  RowControl* row = calendarGrid->rows[static_cast<std::size_t>(at)];
  calendarGrid->SelectRow(row);
  Row1_Click(row);
  calendarGrid->ScrollingV(at);
}

void MenuFixture::Row1_Click(RowControl* row) {
  // A second press on the chosen row does nothing, which spares a rebuild of the matchday list.
  if (!row || row == _selRow1) return;
  // The old row gets back exactly the outline LoadCalendar gave it.
  if (_selRow1) UI::SetOutline(_selRow1, kPlainOutlineWidth, ColorX::ToColor(kPlainOutline, kPlainOutlineAlpha));
  UI::SetOutline(row, kSelOutlineWidth, ColorX::ToColor(kSelOutline));
  _selRow1 = row;
  if (const Ref<MatchData>* m = MatchOf(row)) LoadFixture(*m);
}

void MenuFixture::LoadFixture(const Ref<MatchData>& match) {
  if (!match || !fixtureGrid) return;
  Ref<OrgData> org = match->org();
  UI::SetValue(this, "fixture/header/text", match->fullName());
  UI::SetValue(this, "fixture/header/icon", org ? org->logo() : nullptr);
  Tint(this, "fixture/header", GetColor(*match, 1));
  List<Ref<MatchData>> list;
  // A league lists the whole matchday by its week; other competitions list the matches of the
  // phase and week. Without a competition the list stays empty.
  if (match->game)
    list = org && org->isLeague() ? match->game->GetWeekMatches(match->week)
                                  : match->game->GetPhaseMatches(match->phase, match->week);
  // The template is resized before any row is added: 5 matches give rows of 70, 6 give rows of 50.
  if (fixtureGrid->rowTemplate)
    UI::SetHeight(fixtureGrid->rowTemplate->GetComponent<RectTransform>(),
                  static_cast<int>(list.size()) < kTallRowsBelow ? kTallRow : kShortRow);
  fixtureGrid->ClearRows();
  // Must be reset before Row2_Click runs below, since it writes to the old selected row.
  _selRow2 = nullptr;
  RowControl* chosen = nullptr;
  for (const Ref<MatchData>& m : list) {
    RowValues none;
    RowControl* row = fixtureGrid->AddRow(none, UIItem(m));
    if (!row) continue;
    UI::SetValue(row, "sel", false);
    m->AddValues(row, "", true, false, true);
    if (m->played) Tint(row, "pane", ColorX::ToColor("FFC000"));
    if (m == match) chosen = row;
  }
  // If the match is not in the list, no row is chosen and the match information keeps what it
  // showed.
  if (chosen) {
    Row2_Click(chosen);
    fixtureGrid->FadeEffect();
    fixtureGrid->ScrollingV(chosen->index);
  }
}

void MenuFixture::Row2_Click(RowControl* row) {
  // Same pattern as Row1_Click, with the row's "sel" part as the mark in place of an outline.
  if (!row || row == _selRow2) return;
  if (_selRow2) UI::SetValue(_selRow2, "sel", false);
  UI::SetValue(row, "sel", true);
  _selRow2 = row;
  if (const Ref<MatchData>* m = MatchOf(row)) ShowMatchInfo(*m);
}

void MenuFixture::ShowMatchInfo(const Ref<MatchData>& match) {
  if (!match) return;
  match->AddValues(this, "match/info/", false, true, false);
  // Cleared for every match, played or not, so the scorers of the match shown before do not
  // remain.
  for (GridControl* g : {statsGrid, goals1Grid, goals2Grid})
    if (g) g->ClearRows();
  if (statsGrid)
    if (auto* group = statsGrid->GetComponent<CanvasGroup>()) group->alpha = match->played ? 1 : kUnplayedStatsAlpha;
  const Ref<TeamData>& home = match->team1();
  const Ref<TeamData>& away = match->team2();
  // Strength is scaled to a full bar at 1000: 750 fills 0.75, and a missing team leaves the bar
  // empty.
  UI::SetFillAmount(this, "match/info/t1_str/fill", home ? static_cast<float>(home->strength) / 1000 : 0);
  UI::SetFillAmount(this, "match/info/t2_str/fill", away ? static_cast<float>(away->strength) / 1000 : 0);
  Tint(this, "match/info/score", match->played ? ColorX::ToColor("FFC600") : Color::Black());
  // Stays empty for an unplayed match and for any mode not named here, which switches the label
  // off below.
  std::string label;
  if (match->played) {
    if (match->mode == GameMode::Penalties) label = "Penalties";
    else if (match->mode == GameMode::FreeKicks) label = "Free Kicks";
    else if (match->mode == GameMode::AttackAndDefend) label = "Attack & Defend";
  }
  UI::SetValue(this, "match/info/label", !label.empty());
  if (!label.empty()) UI::SetValue(this, "match/info/label/text", label);
  if (match->played) {
    LoadGoals(goals1Grid, match->GetTeam1Goals());
    LoadGoals(goals2Grid, match->GetTeam2Goals());
  }
  // Takes the place of missing statistics, so the rows appear even for an unplayed match. s1 and
  // s2 may refer to it, so it must live as long as they do.
  TeamMatchStats none;
  const TeamMatchStats& s1 = match->stats1 ? *match->stats1 : none;
  const TeamMatchStats& s2 = match->stats2 ? *match->stats2 : none;
  // Possession and the two pass rows depend on App::isKVZ(); shots and shots on target are added
  // either way.
  if (App::isKVZ()) AddTeamStats(statsGrid, 1, "Possession", s1.possession, s2.possession, true);
  AddTeamStats(statsGrid, 1, "Shots", s1.shots, s2.shots, false);
  AddTeamStats(statsGrid, 1, "On Target", s1.onTarget, s2.onTarget, false);
  if (App::isKVZ()) {
    AddTeamStats(statsGrid, 1, "Passes", s1.passes, s2.passes, false);
    AddTeamStats(statsGrid, 1, "Passes Completed", s1.passesComp, s2.passesComp, false);
  }
}

void MenuFixture::AddTeamStats(GridControl* grid, int type, const std::string& text, int value1, int value2,
                               bool isPercent) {
  if (!grid) return;
  RowValues none;
  RowControl* row = grid->AddRow(none);
  if (!row) return;
  std::string group = "p" + std::to_string(type);
  // A row carries up to three layouts, p1 to p3; this switches on the one for type and the others
  // off, so type 1 shows p1.
  for (const char* g : {"p1", "p2", "p3"}) UI::SetValue(row, g, group == g);
  std::string p = group + "/";
  UI::SetValue(row, p + "text", Upper(text));
  UI::SetValue(row, p + "value1", std::to_string(value1) + (isPercent ? "%" : ""));
  UI::SetValue(row, p + "value2", (isPercent ? "%" : "") + std::to_string(value2));
  // The bar is optional in a layout.
  if (UI::FindChild(row, p + "fill")) {
    int sum = value1 + value2;
    // Shots of 6 and 2 sum to 8 and fill 0.75. With 0 and 0 the bar stands at half, which also
    // avoids a division by zero.
    UI::SetFillAmount(row, p + "fill", sum < 1 ? 0.5f : static_cast<float>(value1) / static_cast<float>(sum));
  }
}

void MenuFixture::AddCardStats(GridControl* grid, const std::string& text, int yc1, int rc1, int yc2, int rc2) {
  if (!grid) return;
  RowValues none;
  RowControl* row = grid->AddRow(none);
  if (!row) return;
  // Cards use the p3 layout, which holds four numbers: yellow and red for each side.
  for (const char* g : {"p1", "p2", "p3"}) UI::SetValue(row, g, std::string(g) == "p3");
  UI::SetValue(row, "p3/text", Upper(text));
  UI::SetValue(row, "p3/yc1/value", std::to_string(yc1));
  UI::SetValue(row, "p3/rc1/value", std::to_string(rc1));
  UI::SetValue(row, "p3/yc2/value", std::to_string(yc2));
  UI::SetValue(row, "p3/rc2/value", std::to_string(rc2));
}

void MenuFixture::LoadGoals(GridControl* grid, const List<std::string>& goals) {
  if (!grid) return;
  grid->ClearRows();
  for (const std::string& line : goals) {
    RowValues none;
    RowControl* row = grid->AddRow(none);
    // The text goes into the row's first child, so a row without children is skipped before
    // GetChild(0) is called.
    if (!row || row->transform().childCount() == 0) continue;
    if (Text* t = row->transform().GetChild(0)->object().GetComponent<Text>()) t->text = line;
  }
}
