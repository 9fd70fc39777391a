/*
 * Fills a grid with the saved careers of one team kind and lets the user load, delete or start
 * one. Show(TeamType) rebuilds the rows, and each row carries its GameInfo as data, which is how a
 * later click finds its career. A row click passes through OnRowClick and the loading screen to
 * LoadGame, which either enters the hub or resets User and reports the error. Deletion asks first
 * and then runs Show again with the remembered teamType. Callbacks that run later hold the menu
 * weakly, so they leave it alone once it is gone.
 */
#include "menus/MenuLoadGame.h"

#include <exception>

#include "data/SavedGames.h"
#include "data/User.h"
#include "menus/MenuHome.h"
#include "menus/MenuNewGame.h"
#include "menus/ScreenReport.h"
#include "platform/Button.h"
#include "platform/ContentReader.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Weak.h"
#include "ui/DialogBox.h"
#include "ui/GridControl.h"
#include "ui/LoadingScreen.h"
#include "ui/Navbar.h"
#include "ui/UI.h"

using namespace platform;

MenuLoadGame* MenuLoadGame::current = nullptr;

void MenuLoadGame::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("grid", grid);
}

void MenuLoadGame::OnCreate() {
  current = this;
  Initialize();
  Close();
}

void MenuLoadGame::OnDestroy() {
  // Another instance may have registered itself by now, and its registration must survive.
  if (current == this) current = nullptr;
}

void MenuLoadGame::OnStart() {
  if (grid) grid->onRowClick = [this](RowControl* row) { OnRowClick(row); };
}

void MenuLoadGame::Show(TeamType type) {
  List<Ref<GameInfo>> games = SavedGames::GetGames(type);
  Show();
  if (grid) grid->ClearRows();
  teamType = type;
  SetHeaderText("Games (" + std::to_string(games.size()) + ")");
  for (const Ref<GameInfo>& info : games) {
    const Ref<OrgData>& org = info->org();
    const Ref<TeamData>& team = info->team();
    // A career whose competition or team cannot be resolved gets no row.
    if (!org || !team || !grid) continue;
    RowValues values{{"flag", org->flag()},
                     {"org_logo", org->logo()},
                     {"org_name", org->name()},
                     {"status", info->GetStatus()},
                     {"team_logo", team->logo()},
                     {"team_name", team->name()}};
    RowControl* row = grid->AddRow(values, info);
    if (!row) continue;
    // A strength of 1000 fills the bar, so 750 gives 0.75. The cast comes before the division,
    // because integer division would give 0 for everything below 1000.
    UI::SetFillAmount(row, "strength/fill", static_cast<float>(info->teamStrength) / 1000);
    if (!org->isClubLeague()) {
      UI::SetValue(row, "flag", false);
      if (RectTransform* status = UI::FindRect(row, "status")) UI::SetPosX(status, kNoFlagStatusX);
    }
    if (Button* erase = UI::FindButton(row, "btn_delete")) {
      Weak<MenuLoadGame> self(this);
      // The listener keeps its own reference to the career, so the delete button does not depend
      // on the local list, which ends with this method.
      erase->onClick.AddListener([self, info] {
        if (self) self->DeleteGame(info);
      });
    }
  }
  if (grid) grid->FadeEffect();
  if (ScreenReport::active()) StartRoutine(DoReport());
}

Routine MenuLoadGame::DoReport() {
  co_await NextFrame();
  co_await NextFrame();
  ScreenReport::Targets targets;
  for (RowControl* row : grid ? grid->rows : std::vector<RowControl*>{}) {
    std::string n = std::to_string(row->index);
    targets.push_back({"game_" + n, row});
    targets.push_back({"delete_" + n, UI::FindButton(row, "btn_delete")});
  }
  targets.push_back({"new_game", UI::FindButton(this, "btn_new")});
  if (Navbar::current) targets.push_back({"back", Navbar::current->backButton()});
  ScreenReport::Ready("saved careers", targets);
}

void MenuLoadGame::OnShow() {
  // Showing the list again accepts row clicks again, whatever became of an earlier load.
  _isLoading = false;
  if (MenuHome::current) MenuHome::current->SetMainHeader(this);
  Navbar::Show(this, NavButton::Back);
}

NavStatus MenuLoadGame::OnNavigatedBack() {
  Close();
  if (MenuHome::current) MenuHome::current->Show();
  return NavStatus::Close;
}

void MenuLoadGame::NewGame_Click() {
  Close();
  if (MenuNewGame::current) MenuNewGame::current->Show(teamType);
}

void MenuLoadGame::OnRowClick(RowControl* row) {
  const Ref<GameInfo>* info = row ? row->data.As<Ref<GameInfo>>() : nullptr;
  // One career at a time: a second click while one loads would load it again.
  if (!info || !*info || _isLoading) return;
  _isLoading = true;
  // The pointer leads into the row's data, and the callback runs after the delay, so it takes its
  // own reference instead of relying on the row.
  Ref<GameInfo> chosen = *info;
  Weak<MenuLoadGame> self(this);
  LoadingScreen::Show(kLoadDelay, [self, chosen] {
    if (self) self->LoadGame(chosen);
  }, false);
}

void MenuLoadGame::LoadGame(const Ref<GameInfo>& info) {
  User::LoadGame(info);
  // Both the team and its first competition must be present for the load to count as a success.
  if (User::team && User::game1()) {
    MenuHome::LoadMain();
    return;
  }
  // Nothing of the damaged career stays in play: a team without its competitions would pass for one.
  User::Reset();
  // The list is still open behind the message, so its rows must take clicks again.
  _isLoading = false;
  LoadingScreen::Stop();
  DialogBox::Show(loadErrorText, DialogButton::Ok, {});
}

std::string MenuLoadGame::DeleteQuestion(GameInfo& info) {
  const Ref<OrgData>& org = info.org();
  const Ref<TeamData>& team = info.team();
  std::string text = "Delete this Game?\n'" + (org ? org->name() : std::string()) + " - " +
                     (team ? team->name() : std::string()) + "'\n";
  // Only club leagues get this warning, because their saved career decides which levels
  // MenuNewGame::IsLocked leaves open.
  if (org && org->isClubLeague()) text += "If you delete Game, League level will be reset!\n";
  return text + "(This cannot be undone!)";
}

void MenuLoadGame::DeleteGame(const Ref<GameInfo>& info) {
  if (!info) return;
  Weak<MenuLoadGame> self(this);
  DialogBox::Show(DeleteQuestion(*info), DialogButton::YesNo, [self, info](bool yes) {
    if (!yes) return;
    try {
      // The exception is caught inside the answer's callback, and the early return skips the
      // refresh, so the rows stay as they were.
      SavedGames::DeleteGame(info, true);
    } catch (const std::exception& e) {
      // The list could not be written: the career stays, listed and whole.
      Log::Error(std::string("the career could not be deleted: ") + e.what());
      DialogBox::Show("The Game could not be deleted!", DialogButton::Ok, {});
      return;
    }
    if (self) self->Show(self->teamType);
  });
}
