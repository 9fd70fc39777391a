/*
 * Shows the chosen team's squad and turns the wizard's choices into a saved career. Show picks the
 * players and spreads them over the grids; the same list later becomes the team's squad. NEXT runs
 * StartNewGame, which reads the organisation and team from the two earlier screens, asks before
 * replacing a saved career, and calls CreateCareer behind the loading screen. If that fails, the
 * saved games are put back in order and the user stays here with a message.
 */
#include "menus/MenuPlayerList.h"

#include <exception>
#include <stdexcept>

#include "competitions/Competition.h"
#include "data/SavedGames.h"
#include "data/User.h"
#include "data/players/PlayerPos.h"
#include "menus/MenuHome.h"
#include "menus/MenuNewGame.h"
#include "menus/MenuTeamSelection.h"
#include "menus/ScreenReport.h"
#include "platform/Button.h"
#include "platform/ContentReader.h"
#include "platform/Log.h"
#include "platform/Weak.h"
#include "ui/DialogBox.h"
#include "ui/GridControl.h"
#include "ui/LoadingScreen.h"
#include "ui/Navbar.h"
#include "ui/UI.h"

using namespace platform;

MenuPlayerList* MenuPlayerList::current = nullptr;

namespace {
// A goalkeeper's shirt in the photo.
constexpr Color kGoalkeeperShirt{0, 1, 0, 1};
}  // namespace

void MenuPlayerList::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Get("maxRowCount", maxRowCount);
  r.Refs("grids", grids);
}

void MenuPlayerList::OnCreate() {
  current = this;
  Initialize();
  Close();
}

void MenuPlayerList::OnDestroy() {
  if (current == this) current = nullptr;
}

void MenuPlayerList::Show(const Ref<TeamData>& team) {
  if (!team) return;
  Show();
  _team = team;
  // The limits apply here, so _players is already the final squad: the header count, the rows and
  // the new career all use this list.
  _players = PlayerData::GetPlayers(*team, kSquadSize, kGoalkeeperLimit);
  SetHeaderIcon(team->logo());
  SetHeaderText(team->name() + " / Players (" + std::to_string(_players.size()) + ")");
  ShowPlayers();
}

// One counter runs through all the grids, so each goes on where the one before stopped. With 14
// rows a grid, 20 players fill the first with 14 and the second with 6. Grids left without players
// are still cleared. _team must be set first, as its colour dresses the outfield players.
void MenuPlayerList::ShowPlayers() {
  size_t next = 0;
  for (GridControl* grid : grids) {
    grid->ClearRows();
    while (static_cast<int>(grid->rows.size()) < maxRowCount && next < _players.size()) {
      // The counter moves on even when no row can be made, so the loop still ends.
      const Ref<PlayerData>& player = _players[next++];
      RowValues values{{"name", player->shortName()},
                       {"pos", player->mainPosName()}};
      RowControl* row = grid->AddRow(values, player);
      if (!row) continue;
      UI::SetValue(row, "pos", PlayerPos::GetColor(player->mainPos));
      player->ApplyPhoto(*row, player->isGoalkeeper() ? kGoalkeeperShirt : _team->color1());
    }
    grid->FadeEffect();
  }
}

void MenuPlayerList::OnShow() {
  // Each opening of the screen allows a new start.
  _isStarting = false;
  Navbar::Show(this, NavButton::NextBack);
  if (ScreenReport::active()) StartRoutine(DoReport());
}

Routine MenuPlayerList::DoReport() {
  co_await NextFrame();
  co_await NextFrame();
  ScreenReport::Targets targets;
  if (Navbar::current) {
    targets.push_back({"next", Navbar::current->nextButton()});
    targets.push_back({"back", Navbar::current->backButton()});
  }
  ScreenReport::Ready("squad", targets);
}

NavStatus MenuPlayerList::OnNavigatedNext() {
  StartNewGame();
  // The wizard does not move on yet: a question or the loading screen comes first, and
  // CreateCareer enters the hub itself.
  return NavStatus::None;
}

NavStatus MenuPlayerList::OnNavigatedBack() {
  Close();
  if (MenuTeamSelection::current) MenuTeamSelection::current->Show();
  return NavStatus::None;
}

void MenuPlayerList::OnDataChanged(UIMenu*) { ShowPlayers(); }

std::string MenuPlayerList::OverwriteQuestion(GameInfo& game) {
  // A missing organisation or team leaves its name empty in the question.
  const Ref<OrgData>& org = game.org();
  const Ref<TeamData>& team = game.team();
  return "Overwrite existing Game\n'" + (org ? org->name() : std::string()) + " - " +
         (team ? team->name() : std::string()) + "'\nAre you sure you want to continue?\n(This cannot be undone!)";
}

void MenuPlayerList::StartNewGame() {
  Ref<OrgData> org = MenuNewGame::current ? MenuNewGame::current->selOrg() : nullptr;
  Ref<TeamData> team = MenuTeamSelection::current ? MenuTeamSelection::current->selTeam() : nullptr;
  // NEXT (or Return) again while the career is being made would make a second one.
  if (!org || !team || _isStarting) return;
  // A saved career counts as the same one only when both organisation and team match. Without one
  // the start needs no question.
  Ref<GameInfo> game = SavedGames::FindGame(*org, *team);
  // The callbacks run after a delay or an answer, when this screen may be gone; the weak pointer
  // lets them do nothing then.
  Weak<MenuPlayerList> self(this);
  if (!game) {
    _isStarting = true;
    LoadingScreen::Show(kStartDelay, [self, org, team] {
      if (self) self->CreateCareer(nullptr, org, team);
    }, false);
    return;
  }
  DialogBox::Show(OverwriteQuestion(*game), DialogButton::YesNo, [self, game, org, team](bool yes) {
    // Checked again because the flag is not set while the question is open, so a second question
    // could have been answered first. Answering No leaves the flag clear, and NEXT works again.
    if (!yes || !self || self->_isStarting) return;
    self->_isStarting = true;
    LoadingScreen::Show(kStartDelay, [self, game, org, team] {
      if (self) self->CreateCareer(game, org, team);
    }, false);
  });
}

void MenuPlayerList::CreateCareer(Ref<GameInfo> game, const Ref<OrgData>& org, const Ref<TeamData>& team) {
  // Taken before the try block, which fills game in; the error path needs to know whether the
  // entry existed beforehand.
  bool isNew = !game;
  try {
    // An earlier career keeps its place, its id and its files until the new one is saved.
    if (isNew) game = SavedGames::NewGame(*org, *team);
    else SavedGames::OverwriteGame(*game, *org, *team);
    if (!game->team()) throw std::runtime_error("the team is not in the shipped database");
    // The squad goes in before the competition is created, so that CreateGame works with the
    // players shown on this screen.
    game->team()->players = _players;
    Competition::CreateGame(game);
  } catch (const std::exception& e) {
    Log::Error(std::string("the new career could not be made: ") + e.what());
    // game is still null when NewGame itself threw, and then there is no entry to delete.
    if (isNew && game) {
      try {
        SavedGames::DeleteGame(game, true);
      } catch (const std::exception&) {
        // The list on disk never named it.
      }
    } else if (!isNew) {
      // The entry was changed for the new career: back to what the list on disk says.
      SavedGames::Initialize();
    }
    User::Reset();
    // With the flag cleared and the overlay stopped, the message can be seen and NEXT can be tried
    // again. On success the flag stays set, so further presses are ignored while the hub loads.
    _isStarting = false;
    LoadingScreen::Stop();
    DialogBox::Show(std::string(startErrorText) + e.what(), DialogButton::Ok, {});
    return;
  }
  ScreenReport::Say("career saved " + game->gameId);
  MenuHome::LoadMain();
}
