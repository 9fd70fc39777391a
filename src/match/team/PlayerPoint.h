#pragma once
#include <vector>

#include "data/players/FieldPos.h"
#include "match/team/BasePoint.h"
#include "match/team/PlayerPointData.h"

// A player's spot for its group's restart: of the side taking it (isAttacking) or of the other
// one, the taker's (isBallOwner) or a goalkeeper's, for the field positions listed, best first.
// A marker named after a field position (CB, lm ...) stands for that position as well.
class PlayerPoint : public BasePoint {
 public:
  bool isAttacking = false;
  bool isBallOwner = false;
  bool isGoalkeeper = false;
  std::vector<FieldPos> fields;

  PlayerPointData GetData();
  void Read(const platform::ContentReader& r) override;

 protected:
  void OnAwake() override;
};
