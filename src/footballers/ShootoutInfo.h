#pragma once
#include "footballers/TraceType.h"
#include "platform/Math.h"

class Player;

// One finished kick of a footballer (a pass, cross or shot), or one shootout attempt.
struct ShootoutInfo {
  int id = 0;
  Player* player = nullptr;
  int side = 0;
  TraceType type = TraceType::PassShot;
  bool isSuccess = false;
  bool isGoal = false;
  bool isBlocked = false;
  platform::Vector3 shotPoint{0};
  platform::Vector3 targetPoint{0};

  bool isPassShot() const { return type == TraceType::PassShot; }
  bool isCrossShot() const { return type == TraceType::CrossShot; }
  bool isGoalShot() const { return type == TraceType::GoalShot; }
};
