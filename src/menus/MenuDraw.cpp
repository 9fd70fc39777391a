/*
 * Finds the first of the user's games that waits for its groups and takes it through two presses
 * of next. CheckDrawStatus runs at creation, so OnStart can either show the screen or destroy its
 * object. The first press runs RunDraw behind the loading overlay and swaps the team page for the
 * group page; the second goes to MenuHome::LoadMain.
 */
#include "menus/MenuDraw.h"

#include "competitions/Competition.h"
#include "competitions/CompetitionError.h"
#include "data/User.h"
#include "menus/MenuDrawGroups.h"
#include "menus/MenuDrawTeams.h"
#include "menus/MenuHome.h"
#include "menus/ScreenReport.h"
#include "menus/TacticsPanel.h"
#include "platform/Button.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "ui/BlackScreen.h"
#include "ui/LoadingScreen.h"
#include "ui/UI.h"

using namespace platform;

MenuDraw* MenuDraw::current = nullptr;

void MenuDraw::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("btnNext", btnNext);
}

void MenuDraw::OnCreate() {
  current = this;
  Initialize();
  Hide();
  CheckDrawStatus();
}

void MenuDraw::OnDestroy() {
  if (current == this) current = nullptr;
}

void MenuDraw::CheckDrawStatus() {
  _drawActive = false;
  _drawGame = nullptr;
  // The first waiting game wins: with two of them, the one earlier in User::games is drawn.
  for (const Ref<GameData>& game : User::games)
    if (game && game->createGroups) {
      _drawGame = game;
      _drawActive = true;
      return;
    }
}

void MenuDraw::OnStart() {
  if (btnNext) btnNext->onClick.AddListener([this] { Next_Click(); });
  if (_drawActive) Show();
  else Engine::current->Destroy(object());
}

void MenuDraw::OnShow() {
  Ref<OrgData> org = _drawGame ? _drawGame->org : nullptr;
  UI::SetValue(this, "footer/org/logo", org ? org->logo() : nullptr);
  UI::SetValue(this, "footer/org/name", (org ? org->name() : std::string()) + " - Group Stage Draw");
  if (MenuDrawTeams* teams = MenuDrawTeams::current) teams->Show();
  ScreenReport::Ready("draw", {{std::string("draw_next"), btnNext}});
}

void MenuDraw::SetNextEnabled(bool enabled) {
  if (btnNext) btnNext->interactable = enabled;
}

void MenuDraw::Next_Click() {
  // _drawing swallows presses while the overlay waits, and _leaving those that follow the second
  // press.
  if (_drawing || _leaving || !_drawGame) return;
  if (!_drawn) {
    _drawing = true;
    SetNextEnabled(false);
    LoadingScreen::Show(kDrawDelay, [this] { RunDraw(); }, false);
    return;
  }
  _leaving = true;
  SetNextEnabled(false);
  // LoadMain loads this panel again when the wait is over.
  if (TacticsPanel* tactics = TacticsPanel::current) tactics->Unload();
  LoadingScreen::Show(kReloadDelay, [] { MenuHome::LoadMain(); }, false);
}

void MenuDraw::RunDraw() {
  LoadingScreen::Stop();
  BlackScreen::Fade(false);
  try {
    Competition::StartGroups(*_drawGame);
  } catch (const CompetitionError& e) {
    // The error goes no further than the log, so the steps below still run and next can be pressed
    // to leave.
    Log::Error(std::string("the group draw failed: ") + e.what());
  }
  _drawing = false;
  _drawn = true;
  SetNextEnabled(true);
  if (MenuDrawTeams* teams = MenuDrawTeams::current) teams->Close();
  if (MenuDrawGroups* groups = MenuDrawGroups::current) groups->Show();
  Ref<OrgData> org = _drawGame->org;
  UI::SetValue(this, "footer/org/name", (org ? org->name() : std::string()) + " - Draw Results");
  ScreenReport::Ready("draw results", {{"draw_next", btnNext}});
}
