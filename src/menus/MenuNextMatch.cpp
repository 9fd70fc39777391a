/*
 * Lists the matches of one matchday, either as fixtures still to play or as results. OnStart takes
 * the match left in Game::match, and other screens can call Show with a match of their own; both
 * ways end in the same header, rows and buttons. What the buttons do depends on whether that match
 * has been played: PLAY leads on to the start screen, while NEXT after a result leaves the way
 * Back does. The main canvas and the quick menu are put away while the screen is up, and only the
 * way back restores them.
 */
#include "menus/MenuNextMatch.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/OrgData.h"
#include "foundation/color/ColorX.h"
#include "match/Game.h"
#include "menus/MenuStartMatch.h"
#include "menus/ScreenReport.h"
#include "menus/SimulationPanel.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/ContentReader.h"
#include "platform/Graphic.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "ui/BlackScreen.h"
#include "ui/GridControl.h"
#include "ui/Navbar.h"
#include "ui/QuickMenu.h"
#include "ui/UI.h"

using namespace platform;

MenuNextMatch* MenuNextMatch::current = nullptr;

void MenuNextMatch::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("mainCanvas", mainCanvas);
  r.Ref("grid", grid);
  r.Ref("btnSimulate", btnSimulate);
  r.Ref("skinOrg", skinOrg);
  r.Ref("skinBackBtn", skinBackBtn);
  r.Ref("skinNextBtn", skinNextBtn);
}

void MenuNextMatch::OnCreate() {
  current = this;
  Initialize();
  Hide();
}

void MenuNextMatch::OnDestroy() {
  // An instance that registered later keeps its place; only the registered one may clear the
  // pointer.
  if (current == this) current = nullptr;
}

void MenuNextMatch::OnStart() {
  // The match the match scene (or the simulation) just played: its matchday's results.
  if (const Ref<MatchData>& m = Game::match; m && m->played && !m->isFriendlyMatch) Show(m);
  // Cleared on every start, shown or not, so a result comes up once and a friendly or unplayed
  // match is dropped. It must stay below Show: m is a reference to Game::match itself, and Show
  // takes its own copy in _match first.
  Game::match = nullptr;
}

void MenuNextMatch::Show(const Ref<MatchData>& match) {
  if (!match) return;
  _match = match;
  if (mainCanvas) mainCanvas->SetEnabled(false);
  if (QuickMenu* quick = QuickMenu::current) {
    // Shown again over the results the screen itself brings up, the flag keeps its first answer.
    if (!isShowing()) _quickMenuWasShowing = quick->isShowing();
    quick->Hide();
  }
  // Has to follow the block above, which uses isShowing() to tell a first opening from a repeated
  // one.
  UIMenu::Show();
  ShowHeader(*match);
  ShowMatches(*match);
  bool played = match->played;
  Navbar::Show(this, played ? NavButton::Next : NavButton::PlayBack);
  if (skinOrg) UI::SetRight(skinOrg->GetComponent<RectTransform>(), played ? kPlayedOffset : kUnplayedOffset);
  if (btnSimulate) btnSimulate->object().SetActive(!played);
  if (skinBackBtn) skinBackBtn->object().SetActive(!played);
  if (skinNextBtn) skinNextBtn->object().SetActive(true);
  if (ScreenReport::active()) StartRoutine(DoReport());
}

Routine MenuNextMatch::DoReport() {
  co_await WaitRealSeconds{kReportDelay};
  // The screen may have been closed during the wait, and then there is nothing to report.
  if (!isShowing() || !_match) co_return;
  if (_match->played) ScreenReport::Say("result " + _match->GetScore());
  Navbar* bar = Navbar::current;
  ScreenReport::Ready(_match->played ? "results" : "matchday",
                      {{"next", bar ? bar->nextButton() : nullptr}, {"back", bar ? bar->backButton() : nullptr}});
}

void MenuNextMatch::ShowHeader(const MatchData& match) {
  bool final = match.IsFinalMatch() || match.IsPlayoffFinalMatch();
  std::string text = final ? (match.played ? "FINAL RESULT" : "FINAL MATCH") : (match.played ? "RESULTS" : "MATCHES");
  SetHeaderText(text);
  Ref<OrgData> org = match.org();
  UI::SetValue(this, "bottom/org/logo", org ? org->logo() : nullptr);
  UI::SetValue(this, "bottom/org/name", match.fullName());
}

void MenuNextMatch::ShowMatches(const MatchData& match) {
  if (!grid || !match.game) return;
  const GameData& game = *match.game;
  // A league matchday is found by its week alone. Other competitions, and a game with no
  // organisation, need the phase as well as the week.
  List<Ref<MatchData>> list = game.org && game.org->isLeague() ? game.GetWeekMatches(match.week)
                                                                : game.GetPhaseMatches(match.phase, match.week);
  // Five matches get rows of 80, six or more get rows of 60. The height goes on the template
  // before any row is added from it.
  float rowHeight = list.size() < kTallRowsBelow ? kTallRow : kShortRow;
  if (grid->rowTemplate) UI::SetHeight(grid->rowTemplate->GetComponent<RectTransform>(), rowHeight);
  grid->ClearRows();
  // The cap limits the grid's height, not its rows. Twelve matches with a margin of 5 give 10 *
  // (60 + 5) = 650, and all twelve rows are still added.
  int shown = std::min(static_cast<int>(list.size()), kMaxRowsShown);
  if (RectTransform* parentRect = grid->GetComponent<RectTransform>())
    UI::SetHeight(parentRect, static_cast<float>(shown) * (rowHeight + static_cast<float>(grid->rowMarginSize)));
  int at = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const Ref<MatchData>& m = list[i];
    RowValues none;
    RowControl* row = grid->AddRow(none);
    if (!row) continue;
    m->AddValues(row, "", false, true, false);
    if (m->played) {
      if (Text* score = UI::FindText(row, "score")) score->color = Color(1, 235.0f / 255, 4.0f / 255, 1);
      if (Graphic* pane = UI::FindGraphic(row, "pane")) pane->color = ColorX::ToColor("937834");
    }
    // In a user match the user's side is taken as the second one unless it is known to be at home.
    // Other matches give null and keep their colours.
    const char* userName = m->IsUserMatch() ? (m->GetUserTeam() && m->IsHomeTeam(*m->GetUserTeam()) ? "t1_name" : "t2_name") : nullptr;
    if (userName)
      if (Text* t = UI::FindText(row, userName)) t->color = ColorX::ToColor("8C0076");
    // Compares the object itself, not its teams or date. If the match is not in the list, at stays
    // 0 and the first row is used.
    if (m.get() == &match) at = static_cast<int>(i);
  }
  grid->ScrollingV(at);
}

void MenuNextMatch::Simulation_Click() {
  if (SimulationPanel* panel = SimulationPanel::current) panel->Show();
}

void MenuNextMatch::OnClose() {
  // Only the rows go. _match has to survive, because OnNavigatedNext closes the screen first and
  // then hands the match on.
  if (grid) grid->ClearRows();
}

// Undoes what Show put away: the quick menu returns only if it was up at the first opening, and
// the main canvas is enabled again.
NavStatus MenuNextMatch::OnNavigatedBack() {
  Close();
  if (QuickMenu* quick = QuickMenu::current; quick && _quickMenuWasShowing) quick->Shown();
  _quickMenuWasShowing = false;
  if (mainCanvas) mainCanvas->SetEnabled(true);
  return NavStatus::Close;
}

NavStatus MenuNextMatch::OnNavigatedNext() {
  if (!_match || _match->played) {
    BlackScreen::Fade(false);
    return OnNavigatedBack();
  }
  // Unlike the way back, this leaves the main canvas disabled and the quick menu hidden, since
  // another full screen follows.
  Close();
  if (MenuStartMatch* start = MenuStartMatch::current) start->Show(_match);
  return NavStatus::Close;
}
