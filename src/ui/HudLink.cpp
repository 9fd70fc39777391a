/*
 * Forwards each match notification to the screen elements that exist at that moment, found through
 * their static current pointers, so a scene may leave out any of them and the call passes it by.
 * The object adds itself to the match system on creation and again on start, and takes itself off
 * when destroyed. Pausing runs the other way, from a button to the pause screen or, without one,
 * straight to the game.
 */
#include "ui/HudLink.h"

#include "match/Game.h"
#include "ui/MenuPause.h"
#include "match/GameSystem.h"
#include "ui/UIBoard.h"
#include "ui/UIEvent.h"
#include "ui/UIInfo.h"
#include "ui/UIRadar.h"

void HudLink::Register() {
  if (GameSystem* system = Game::system.get()) system->AddHud(*this);
}

// The match may start in the first frame: register as soon as the match system is there.
void HudLink::OnCreate() { Register(); }
// Covers a match system that was not there yet at creation. When it was, AddHud is called a second
// time with the same HUD.
void HudLink::OnStart() { Register(); }

void HudLink::OnDestroy() {
  if (GameSystem* system = Game::system.get()) system->RemoveHud(*this);
}

void HudLink::OnGameStarted() {
  if (UIRadar::current) UIRadar::current->OnGameStarted();
  if (UIEvent::current) UIEvent::current->OnGameStarted();
  if (UIBoard::current) UIBoard::current->OnGameStarted();
}

void HudLink::UpdateTime() {
  if (UIBoard::current) UIBoard::current->UpdateTime();
}

// The event banner has precedence: the board gets the minutes only in a scene without a banner, so
// the two never both show them.
void HudLink::ShowExtraTime(int minutes) {
  if (UIEvent::current) UIEvent::current->ShowExtraTime(minutes);
  else if (UIBoard::current) UIBoard::current->ShowExtraTime(minutes);
}

void HudLink::HideExtraTime() {
  if (UIBoard::current) UIBoard::current->HideExtraTime();
}

void HudLink::ShowState(GameState state, Half half) {
  if (UIInfo::current) UIInfo::current->ShowState(state, half);
}

void HudLink::ShowStats(const std::string& name, const std::string& homeValue, const std::string& awayValue) {
  if (UIEvent::current) UIEvent::current->ShowStats(name, homeValue, awayValue);
}

void HudLink::UpdateScore() {
  if (UIBoard::current) UIBoard::current->UpdateScore();
}

void HudLink::ShowGoal(Player* scorer, GoalAction action) {
  if (UIEvent::current) UIEvent::current->ShowGoal(scorer, action);
}

void HudLink::ShowGoalLine(Team* scorerTeam, Player* scorer, int minute, GoalAction action) {
  if (UIInfo::current) UIInfo::current->ShowGoal(scorerTeam, scorer, minute, action);
}

void HudLink::ShowCorner() {
  if (UIEvent::current) UIEvent::current->ShowCorner();
}

void HudLink::ShowFoul(Player* offender, bool isPenalty, CardType card) {
  if (UIEvent::current) UIEvent::current->ShowFoul(offender, isPenalty, card);
}

// The scoreboard's and the pause screen's red-card marks.
void HudLink::ShowRedCard(Team& team) {
  if (UIBoard::current) UIBoard::current->ShowRedCard(team);
  if (MenuPause::current) MenuPause::current->ShowRedCard(team);
}

void HudLink::ShowOffside(Player* player) {
  if (UIEvent::current) UIEvent::current->ShowOffside(player);
}

void HudLink::Pause_Click() {
  if (!Game::isActive()) return;
  // With the pause screen in the scene, pausing opens it.
  if (MenuPause* menu = MenuPause::current) {
    // A click while the menu is open does nothing. The return keeps it from reaching the toggle
    // below, which would resume the match behind the open menu.
    if (!menu->isShowing()) menu->Pause_Click();
    return;
  }
  if (Game::isPaused()) Game::Resume();
  else Game::Pause();
}
