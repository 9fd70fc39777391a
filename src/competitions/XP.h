#pragma once
#include <initializer_list>
#include <span>

#include "competitions/Points.h"

// Experience points: the price of the user's match actions at the current difficulty, and of a
// match result.
class XP {
 public:
  // 0 for a value that names no action.
  static int GetPoints(Points type);
  // The entry of a row of three prices (amateur, semi-professional, professional) at the current
  // difficulty; 0 when the row has no such entry.
  static int GetPoints(std::span<const int> points);
  static int GetPoints(std::initializer_list<int> points) {
    return GetPoints(std::span(points.begin(), points.size()));
  }
  // 60 for a win, 20 for a draw, 0 for a defeat.
  static int GetResultPoints(int userScore, int rivalScore);
  // A simulated match: the shots on target and goals of the user's side at their prices, and
  // the result.
  static int GetMatchPoints(int onTarget, int userScore, int rivalScore);
};
