#pragma once
#include <vector>

#include "data/Side.h"
#include "data/players/FieldPos.h"
#include "platform/Math.h"

class Player;

// A gap behind the rival defence that an attacker runs into. The team makes and assigns them;
// the runner keeps his in his action record, and a team-mate plays the ball to passPoint.
struct EscapePoint {
  int id = 0;
  Player* player = nullptr;  // the runner
  Side side = Side::Center;
  float radius = 0;          // metres, for the team's assignment
  float freeDistance = 0;    // metres, for the team's assignment
  // An escape pass is offered only while the runner is nearer than this to passPoint.
  float activeDistance = 0;
  platform::Vector3 passPoint{0};
  // The field positions allowed to use it.
  std::vector<FieldPos> positions;

  bool isCenter() const { return side == Side::Center; }
  bool isWing() const { return side != Side::Center; }
};
