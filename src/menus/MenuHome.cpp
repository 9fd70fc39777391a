/*
 * Runs the start screen: it resets what an earlier scene may have left behind, slides in three
 * panels and opens the menus for clubs, national teams, quick matches and settings. Saved games
 * decide whether OpenMenu leads to the new-game or the load-game screen. LoadMain is static and is
 * the way into the career hub from other screens too. When ScreenReport is active, the screen also
 * reports its buttons and watches dialogs on each frame.
 */
#include "menus/MenuHome.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "app/App.h"
#include "data/SavedGames.h"
#include "data/TeamProfile.h"
#include "data/TeamTactics.h"
#include "menus/TacticsPanel.h"
#include "data/User.h"
#include "menus/MenuLoadGame.h"
#include "menus/MenuNewGame.h"
#include "menus/MenuQuickMatch.h"
#include "menus/ScreenReport.h"
#include "menus/SettingsPanel.h"
#include "platform/Button.h"
#include "platform/ContentReader.h"
#include "platform/Graphic.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "ui/BlackScreen.h"
#include "ui/DialogBox.h"
#include "ui/LoadingScreen.h"
#include "ui/Navbar.h"
#include "ui/QuickMenu.h"
#include "ui/UI.h"

using namespace platform;

MenuHome* MenuHome::current = nullptr;
bool MenuHome::openNewTournamentMenu = false;

void MenuHome::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("mainHeader", mainHeader);
  r.Ref("pnlClub", pnlClub);
  r.Ref("pnlNational", pnlNational);
  r.Ref("pnlQuickMatch", pnlQuickMatch);
  r.Ref("btnSettings", btnSettings);
}

void MenuHome::OnCreate() {
  // An earlier scene may have left another time scale or frame mode, so both are set before
  // anything shows.
  Time::SetTimeScale(1);
  App::SetFrameMode(FrameMode::UI);
  current = this;
  Initialize();
  // OnShow runs here before the panels are placed, so _placed is still false and the first report
  // is left to DoMotions.
  Show();
  Navbar::Close();
  LoadingScreen::Stop();
  BlackScreen::Fade(false);
  if (QuickMenu::current) QuickMenu::current->Close();
}

void MenuHome::OnDestroy() {
  if (current == this) current = nullptr;
}

void MenuHome::OnStart() {
  if (App::adsActive() && AdManager::current) AdManager::current->LoadAd();
  // The settings screen is an entry only where there is one.
  if (btnSettings) btnSettings->object().SetActive(SettingsPanel::current != nullptr);
  // The request works once: the flag is static and would outlive this screen, so it is cleared
  // after use.
  if (openNewTournamentMenu) {
    OpenNewTournamentMenu();
    openNewTournamentMenu = false;
  }
  // Hidden until DoMotions, so the panels are not seen at rest before they slide in.
  for (RectTransform* p : {pnlClub, pnlNational, pnlQuickMatch})
    if (p) p->object().SetActive(false);
  Invoke("DoMotions", kMotionDelay, [this] { DoMotions(); });
}

void MenuHome::DoMotions() {
  struct Slide {
    RectTransform* panel;
    Vector2 start, target;
    float speed;
  };
  const Slide slides[] = {{pnlClub, kClubStart, kClubTarget, kClubSpeed},
                          {pnlNational, kNationalStart, kNationalTarget, kNationalSpeed},
                          {pnlQuickMatch, kQuickMatchStart, kQuickMatchTarget, kQuickMatchSpeed}};
  for (const Slide& s : slides) {
    // A panel absent from the layout is skipped and the others still move.
    if (!s.panel) continue;
    s.panel->object().SetActive(true);
    UI::Motion(s.panel, s.start, s.target, s.speed);
  }
  // From now on OnShow reports by itself when the screen is shown again.
  _placed = true;
  if (ScreenReport::active()) StartRoutine(DoReport());
}

Routine MenuHome::DoReport() {
  // The slowest panel is in place after well under a second.
  co_await WaitRealSeconds{1};
  // The user may have opened another menu during the wait, and then these buttons must not be
  // reported as ready.
  if (!isShowing()) co_return;
  ScreenReport::Ready("home", {{"club", pnlClub ? UI::FindButton(pnlClub, "button") : nullptr},
                               {"national", pnlNational ? UI::FindButton(pnlNational, "button") : nullptr},
                               {"quick_club", pnlQuickMatch ? UI::FindButton(pnlQuickMatch, "btn_club") : nullptr},
                               {"quick_national", pnlQuickMatch ? UI::FindButton(pnlQuickMatch, "btn_national") : nullptr},
                               {"settings", btnSettings}});
}

void MenuHome::OnShow() {
  SetMainHeader(this);
  // Home is the root of navigation, so no earlier menu remains to go back to.
  Navbar::currentMenu = nullptr;
  Navbar::previousMenu = nullptr;
  if (_placed && ScreenReport::active()) StartRoutine(DoReport());
}

void MenuHome::SetMainHeader(UIMenu* menu) {
  if (!menu || !mainHeader) return;
  UI::SetValue(mainHeader, "text", menu->menuName);
  // A screen without an icon of its own shows the game's mark.
  bool hasIcon = menu->menuIcon != nullptr;
  // The picture is set only when there is one; the two lines after it switch icon and mark so that
  // exactly one of them is on.
  if (hasIcon) UI::SetValue(mainHeader, "icon", UIValue(menu->menuIcon));
  UI::SetValue(mainHeader, "icon", hasIcon);
  UI::SetValue(mainHeader, "mark", !hasIcon);
}

void MenuHome::Club_Click() { OpenMenu(TeamType::Club); }
void MenuHome::National_Click() { OpenMenu(TeamType::National); }

void MenuHome::OpenMenu(TeamType teamType) {
  Close();
  // With no saved game of this type there is nothing to load, so the new-game screen opens
  // directly.
  if (SavedGames::GetGameCount(teamType) <= 0) {
    if (MenuNewGame::current) MenuNewGame::current->Show(teamType);
  } else if (MenuLoadGame::current) {
    MenuLoadGame::current->Show(teamType);
  }
}

void MenuHome::OpenNewTournamentMenu() {
  Close();
  if (MenuNewGame::current) MenuNewGame::current->Show(TeamType::National);
}

void MenuHome::ClubQuickMatch_Click() {
  // Unlike OpenMenu, this does not close home first.
  if (MenuQuickMatch::current) MenuQuickMatch::current->Show(TeamType::Club);
}

void MenuHome::NationalQuickMatch_Click() {
  if (MenuQuickMatch::current) MenuQuickMatch::current->Show(TeamType::National);
}

void MenuHome::Settings_Click() {
  if (SettingsPanel::current) SettingsPanel::current->Show();
}

void MenuHome::LoadMain() {
  // Everything below works on the user's team, so without one the call ends here and the current
  // scene stays.
  if (!User::team) {
    Log::Error("the career hub needs the user's team: it is not loaded");
    return;
  }
  TeamProfile::LoadUserProfile();
  // The tactics are loaded before the panel, which is refreshed next, and the scene load comes
  // last.
  TeamTactics::Load(*User::team);
  if (TacticsPanel* tactics = TacticsPanel::current) tactics->Load();
  ScreenReport::Say("loading the career hub");
  LoadingScreen::LoadScene(kMainDelay, "_main", true);
}

void MenuHome::WatchDialog() {
  bool showing = DialogBox::isShowing();
  if (!showing) {
    // Said once per dialog, because the count goes back to 0 right after.
    if (_dialogFrames > 0) ScreenReport::Say("dialog closed");
    _dialogFrames = 0;
    return;
  }
  // The count is tested before it grows: the first frame sees 0 and returns, the second sees 1 and
  // reports, and later frames see 2 or more. Each dialog is thus reported once, a frame after it
  // appears.
  if (_dialogFrames++ != 1 || !DialogBox::current) return;
  std::string text = DialogBox::current->textField() ? DialogBox::current->textField()->text : "";
  // Keeps the reported text on one line.
  std::replace(text.begin(), text.end(), '\n', ' ');
  ScreenReport::Say("dialog " + text);
  ScreenReport::Ready("dialog", {{"dialog_ok", DialogBox::current->okButton()},
                                 {"dialog_cancel", DialogBox::current->cancelButton()}});
}

void MenuHome::OnFrame() {
  if (ScreenReport::active()) WatchDialog();
}
