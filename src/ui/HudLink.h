#pragma once
#include "match/MatchHud.h"
#include "platform/Component.h"

// The root of the match HUD: hands what the match flow tells the HUD to the scoreboard, the event
// banners, the caption panel and the radar of the scene, and pauses or resumes the match from
// the pause button.
class HudLink : public platform::Component, public MatchHud {
 public:
  void OnGameStarted() override;
  void UpdateTime() override;
  void ShowExtraTime(int minutes) override;
  void HideExtraTime() override;
  void ShowState(GameState state, Half half) override;
  void ShowStats(const std::string& name, const std::string& homeValue, const std::string& awayValue) override;
  void UpdateScore() override;
  void ShowGoal(Player* scorer, GoalAction action) override;
  void ShowGoalLine(Team* scorerTeam, Player* scorer, int minute, GoalAction action) override;
  void ShowCorner() override;
  void ShowFoul(Player* offender, bool isPenalty, CardType card) override;
  void ShowRedCard(Team& team) override;
  void ShowOffside(Player* player) override;

  void Pause_Click();

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Register();
};
