#pragma once
#include <vector>

#include "data/players/FieldPos.h"
#include "platform/Math.h"

// The colours the set-piece markers of a group of field positions are drawn in while they are
// laid out: one for the side taking the restart and one for the other side.
struct PointColor {
  platform::Color attackingColor{1, 0.3f, 0.2f, 1};
  platform::Color defendingColor{0.2f, 0.4f, 1, 1};
  std::vector<FieldPos> fields;
};
