#pragma once
#include <string>

#include "data/CardType.h"
#include "data/GoalAction.h"
#include "match/GameState.h"
#include "match/Half.h"

class Player;
class Team;

// What the match flow tells the HUD: the scoreboard's clock and score, the event banners and the
// info panel's captions. A HUD element registers with GameSystem::AddHud and draws the calls it
// cares about; the others it leaves as they are.
class MatchHud {
 public:
  virtual ~MatchHud() = default;

  // Kick-off of the match: the teams and their players are there.
  virtual void OnGameStarted() {}
  // The clock changed: GameSystem::GetTime.
  virtual void UpdateTime() {}
  // The stoppage time of the running half was drawn.
  virtual void ShowExtraTime(int /*minutes*/) {}
  virtual void HideExtraTime() {}
  // A half kicks off or ends.
  virtual void ShowState(GameState /*state*/, Half /*half*/) {}
  // A statistics pop-up: "POSSESSION", "PASSES" or "SHOTS" and the two sides' values.
  virtual void ShowStats(const std::string& /*name*/, const std::string& /*homeValue*/,
                         const std::string& /*awayValue*/) {}
  // The user's shootout kick begins: the swipe controls go away.
  virtual void OnUserShootoutBegin() {}
  // The score changed: GameSystem::GetScore.
  virtual void UpdateScore() {}
  // The goal banner, at the goal.
  virtual void ShowGoal(Player* /*scorer*/, GoalAction /*action*/) {}
  // The scorer's line, at the centre after the goal.
  virtual void ShowGoalLine(Team* /*scorerTeam*/, Player* /*scorer*/, int /*minute*/, GoalAction /*action*/) {}
  virtual void ShowCorner() {}
  // A foul's banner (a card's comes with the card); a sending-off's marker for the team; the
  // offside banner.
  virtual void ShowFoul(Player* /*offender*/, bool /*isPenalty*/, CardType /*card*/) {}
  virtual void ShowRedCard(Team& /*team*/) {}
  virtual void ShowOffside(Player* /*player*/) {}
  // The match's experience changed: Game::xp.
  virtual void UpdateXP() {}
  // A footballer's time limit with the ball (the keeper's hands): elapsed of fullTime seconds
  // used up; closed once it no longer runs.
  virtual void ShowCountdown(float /*elapsed*/, float /*fullTime*/) {}
  virtual void CloseCountdown() {}
};
