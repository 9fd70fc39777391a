/*
 * Appends the arguments of the HUD calls it overrides to public vectors in call order, or just
 * counts the calls, so a test can run frames first and compare afterwards.
 */
#pragma once
#include <string>
#include <vector>

#include "match/MatchHud.h"

// Keeps what the match flow showed on the HUD.
class RecordingHud : public MatchHud {
 public:
  struct Stats {
    std::string name, home, away;
  };
  struct State {
    GameState state;
    Half half;
  };

  void ShowExtraTime(int minutes) override { extraTimes.push_back(minutes); }
  void ShowState(GameState state, Half half) override { states.push_back({state, half}); }
  void ShowStats(const std::string& name, const std::string& home, const std::string& away) override {
    stats.push_back({name, home, away});
  }
  void UpdateScore() override { ++scoreUpdates; }
  // The footballer is dropped; a test can check the kind of goal but not whose it was.
  void ShowGoal(Player*, GoalAction action) override { goals.push_back(action); }
  void ShowCorner() override { ++corners; }

  std::vector<int> extraTimes;
  std::vector<State> states;
  std::vector<Stats> stats;
  std::vector<GoalAction> goals;
  int scoreUpdates = 0;
  int corners = 0;
};
