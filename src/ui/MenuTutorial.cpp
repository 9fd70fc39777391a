/*
 * Creation decides whether the tutorial lives: it either shows itself, which pauses the game, or
 * destroys its own object. While it lives, the navigation bar drives it through the Back and Next
 * answers, and _page tells which step those answers apply to. The pause taken in OnShow is
 * released on both ways out, a Next press on page 2 or a match becoming active.
 */
#include "ui/MenuTutorial.h"

#include "app/App.h"
#include "match/Game.h"
#include "menus/ScreenReport.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/Toggle.h"
#include "ui/Navbar.h"
#include "ui/UI.h"

using namespace platform;

void MenuTutorial::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("page1", page1);
  r.Ref("page2", page2);
  r.Ref("toggleHide", toggleHide);
}

void MenuTutorial::OnCreate() {
  Initialize();
  Navbar::Close();
  if (App::isKVZ() && App::showTutorial && !Game::isActive()) {
    Show();
    return;
  }
  Hide();
  if (Engine::current) Engine::current->Destroy(object());
}

// Going this way leaves App::showTutorial and the stored preference untouched, since the player
// never got to answer the toggle.
void MenuTutorial::OnFrame() {
  if (!Game::isActive() || !isShowing()) return;
  Game::SetIsPaused(false);
  Hide();
  Navbar::Close();
  if (Engine::current) Engine::current->Destroy(object());
}

void MenuTutorial::OnShow() {
  ShowPage(1);
  Game::SetIsPaused(true);
}

void MenuTutorial::ShowPage(int page) {
  _page = page;
  Canvas* shown = page == 1 ? page1 : page2;
  for (Canvas* c : {page1, page2})
    if (c) c->SetEnabled(c == shown);
  if (shown) UI::Fade(shown, kPageFadeSpeed);
  if (toggleHide) toggleHide->object().SetActive(page == 2);
  Navbar::Show(this, page == 1 ? NavButton::Next : NavButton::NextBack);
  if (ScreenReport::active()) StartRoutine(DoReport(page));
}

Routine MenuTutorial::DoReport(int page) {
  co_await WaitRealSeconds{kReportDelay};
  // The player can turn the page during the wait, and the report would then describe the wrong
  // one.
  if (!isShowing() || _page != page) co_return;
  Navbar* bar = Navbar::current;
  ScreenReport::Say("tutorial page " + std::to_string(page));
  ScreenReport::Ready("tutorial", {{"tutorial_next", bar ? bar->nextButton() : nullptr}});
}

NavStatus MenuTutorial::OnNavigatedBack() {
  ShowPage(1);
  return NavStatus::None;
}

NavStatus MenuTutorial::OnNavigatedNext() {
  if (_page == 1) {
    ShowPage(2);
    return NavStatus::None;
  }
  Game::SetIsPaused(false);
  // A missing toggle counts as unticked, so the flag becomes true.
  App::showTutorial = !(toggleHide && toggleHide->isOn());
  Preferences::SetString(kPreference, App::showTutorial ? "true" : "false");
  if (Engine::current) Engine::current->Destroy(object());
  return NavStatus::Close;
}
