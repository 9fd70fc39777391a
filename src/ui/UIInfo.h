#pragma once
#include <string>

#include "data/GoalAction.h"
#include "data/MatchData.h"
#include "foundation/Ref.h"
#include "match/GameState.h"
#include "match/Half.h"
#include "platform/Routine.h"
#include "ui/UIMenu.h"

class Player;
class Team;

// The caption panel of the match: the competition, both teams with their crests and the score,
// and a footer caption for the state of the match (each half's kick-off, half time, full time,
// the shootouts) or for a goal with the scorer's line. The radar gives way while it shows.
class UIInfo : public UIMenu {
 public:
  // Waits and holds of the captions, in match seconds; shorter in the shootout modes.
  static constexpr float kStateWait = 0.5f;
  static constexpr float kStateHold = 5;
  static constexpr float kShootoutStateWait = 0.25f;
  static constexpr float kShootoutStateHold = 3;
  static constexpr float kGoalHold = 5;

  static UIInfo* current;
  static void Reset() { current = nullptr; }

  const Ref<MatchData>& match() const;

  void ShowState(GameState state, Half half);
  void ShowGoal(Team* scorerTeam, Player* scorerPlayer, int minute, GoalAction action);
  void StartShow(float showTime, float closeTime);
  // The footer caption of a state in this edition and mode; empty when none applies.
  static std::string StateCaption(GameState state, Half half);

  void OnClose() override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  platform::Routine DoShow(float showTime, float closeTime);
};
