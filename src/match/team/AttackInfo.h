#pragma once
#include "data/Side.h"
#include "platform/Math.h"

class Player;

// The attack as one team sees it: who attacks, from where, on which wing and in which zone of
// that team's pitch, how far from the goal he attacks and which way towards it.
struct AttackInfo {
  Player* player = nullptr;
  platform::Vector3 point{0};
  Side side = Side::Center;
  int level = 0;        // zone counted from the viewing team's own goal line
  float distance = 0;   // along the pitch, to the goal the attacker attacks
  platform::Vector3 direction{0};
};
