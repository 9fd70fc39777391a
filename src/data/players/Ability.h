#pragma once
#include "platform/Math.h"

class PlayerData;

// How a generated player's attributes follow from his overall rating and position, and the
// colour of any rating.
class Ability {
 public:
  // 24 or less red-orange, up to 49 orange, up to 69 yellow, up to 84 olive, then green.
  static platform::Color GetColor(int value);

  // A draw in [r + minDiff, r + maxDiff) around r = ovr × rate (rounded half to even); the low
  // end is raised to 1 below 2, the high end lowered to 100, so no result exceeds 99.
  static int CalcRate(int ovr, float rate, int minDiff, int maxDiff);
  static int CalcRate(int point, int minDiff, int maxDiff);

  static int CalcGoalkeeping(const PlayerData& p);
  static int CalcPositioning(const PlayerData& p);
  static int CalcTackling(const PlayerData& p);
  static int CalcDribbling(const PlayerData& p);
  static int CalcPassing(const PlayerData& p);
  static int CalcFinishing(const PlayerData& p);
  static int CalcSpeed(const PlayerData& p);
  static int CalcAcceleration(const PlayerData& p);
  static int CalcCondition(const PlayerData& p);
  static int CalcStamina(const PlayerData& p);
  static int CalcMorale(const PlayerData& p);
  static int CalcAggression(const PlayerData& p);
};
