#pragma once
#include <string>
#include <vector>

#include "data/GameMode.h"

// One side's figures of the running match as the team statistics page shows them.
struct MatchSideFigures {
  int possession = 0, shots = 0, onTarget = 0, passes = 0, passesComp = 0;
  int tackles = 0, corners = 0, offsides = 0, fouls = 0, saves = 0, blocked = 0;
  int yellowCards = 0, redCards = 0;
};

// A row of the team statistics: its upper-case title, both sides' values and how they show.
struct MatchStatRow {
  // Group 1 compares the play, group 2 the stoppages; a card row shows both kinds of card.
  enum class Kind { Play = 1, Stoppage = 2, Cards = 3 };
  std::string title;
  Kind kind = Kind::Play;
  int home = 0, away = 0;
  bool percent = false;

  // The home share of the bar: home / (home + away), the middle when both are 0.
  float bar() const;
  std::string homeText() const;
  std::string awayText() const;
};

// The rows of the team statistics page for a game of that mode.
class MatchStatRows {
 public:
  static std::vector<MatchStatRow> Build(GameMode mode, const MatchSideFigures& home, const MatchSideFigures& away);
};
