/*
 * Times and fills the match caption panel. ShowState and ShowGoal both begin with StartShow, which
 * hides the panel, refreshes the score, drops an earlier caption and starts the wait, show and
 * fade routine; they then set the header, footer and scorer lines for their case. The radar is
 * switched off as soon as a caption is scheduled, and comes back through OnClose once the fade has
 * ended.
 */
#include "ui/UIInfo.h"

#include "app/App.h"
#include "data/GameSettings.h"
#include "data/OrgData.h"
#include "footballers/player/Player.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/team/Team.h"
#include "platform/Graphic.h"
#include "platform/SceneObject.h"
#include "ui/UI.h"
#include "ui/UIRadar.h"

using namespace platform;

UIInfo* UIInfo::current = nullptr;

void UIInfo::OnCreate() {
  current = this;
  Initialize();
  Hide();
}

void UIInfo::OnDestroy() {
  if (current == this) current = nullptr;
}

const Ref<MatchData>& UIInfo::match() const { return Game::match; }

void UIInfo::OnStart() {
  const Ref<MatchData>& m = match();
  // Without a match the panel keeps the texts it already has.
  if (!m) return;
  Ref<OrgData> org = m->org();
  SetHeaderText(org ? org->name() : std::string());
  m->AddValues(this, "", false, true, false);
}

// Hide is used rather than Close so that OnClose does not bring the radar back between two
// captions. The old routines must stop before the new one starts: a fade left over from the
// previous caption would close this one early, and stopping them afterwards would end the new
// routine too.
void UIInfo::StartShow(float showTime, float closeTime) {
  Hide();
  GameSystem* system = Game::system.get();
  // Until the match is active there is no score to show, so a "V" stands between the teams.
  UI::SetValue(this, "score", system && system->isActive ? system->GetScore('-') : std::string("V"));
  StopAllRoutines();
  StartRoutine(DoShow(showTime, closeTime));
  if (UIRadar::current) UIRadar::current->Show(false);
}

// With a wait of 0.5 and a hold of 5, the panel appears at 0.5 s and begins to fade at 5.5 s.
Routine UIInfo::DoShow(float showTime, float closeTime) {
  co_await WaitSeconds{showTime};
  Show();
  co_await WaitSeconds{closeTime};
  FadeClose();
}

// Reached when the fade ends in Close; the radar returns only if the settings still ask for it.
void UIInfo::OnClose() {
  if (UIRadar::current && GameSettings::data && GameSettings::data->showRadar) UIRadar::current->Show(true);
}

std::string UIInfo::StateCaption(GameState state, Half half) {
  if (state == GameState::Fulltime) return "Full Time";
  if (App::isKVZ()) {
    if (state == GameState::Halftime) return "Half Time";
    if (state == GameState::Penalties) return "Penalties";
    if (state != GameState::Kickoff) return "";
    switch (half) {
      case Half::First: return "First Half";
      case Half::Second: return "Second Half";
      case Half::FirstExtra: return "First Extra";
      case Half::SecondExtra: return "Second Extra";
      case Half::None: return "";
    }
    return "";
  }
  // Outside that edition the kick-off alone has a caption, and it names the mode instead of the
  // half.
  if (state != GameState::Kickoff) return "";
  if (Game::isPenalties()) return "Penalties";
  if (Game::isFreeKicks()) return "Free Kicks";
  if (!Game::isAttackAndDefend()) return "";
  GameSystem* system = Game::system.get();
  Team* attacking = system ? system->attackingTeam : nullptr;
  // The null test keeps a missing attacking team from matching a missing user team; both cases
  // read "Defend".
  return attacking && attacking == Team::userTeam ? "Attack" : "Defend";
}

void UIInfo::ShowState(GameState state, Half half) {
  GameSystem* system = Game::system.get();
  bool shootout = system && system->isShootoutModeActive();
  StartShow(shootout ? kShootoutStateWait : kStateWait, shootout ? kShootoutStateHold : kStateHold);
  // ShowGoal switches the header off, so it has to be switched on again here.
  if (header) header->object().SetActive(true);
  if (footer) footer->object().SetActive(true);
  UI::SetValue(this, "t1_scorer", false);
  UI::SetValue(this, "t2_scorer", false);
  SetFooterText(StateCaption(state, half));
}

void UIInfo::ShowGoal(Team* scorerTeam, Player* scorerPlayer, int minute, GoalAction action) {
  StartShow(0, kGoalHold);
  if (header) header->object().SetActive(false);
  if (footer) footer->object().SetActive(true);
  // An own goal's line stands on the scorer's own side.
  Team* side = action == GoalAction::OwnGoal && scorerTeam ? scorerTeam->rivalTeam : scorerTeam;
  // With no team known both flags are false: both scorer rows stay hidden, and the text below goes
  // into the hidden second one.
  bool home = side && side->isHomeTeam();
  bool away = side && side->isAwayTeam();
  UI::SetValue(this, "t1_scorer", home);
  UI::SetValue(this, "t2_scorer", away);
  // A penalty in minute 57 gives the name followed by " 57' (P)", while the footer still reads
  // "GOAL".
  std::string line = (scorerPlayer ? scorerPlayer->name : std::string()) + " " + std::to_string(minute) + "'";
  if (action == GoalAction::OwnGoal) line += " (OG)";
  else if (action == GoalAction::Penalty) line += " (P)";
  else if (action == GoalAction::GoldenGoal) line += " (GG)";
  UI::SetValue(this, home ? "t1_scorer/name" : "t2_scorer/name", line);
  SetFooterText(action == GoalAction::OwnGoal ? "OWN GOAL" : action == GoalAction::GoldenGoal ? "GOLDEN GOAL" : "GOAL");
}
