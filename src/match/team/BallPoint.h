#pragma once
#include "match/team/BallPointData.h"
#include "match/team/BasePoint.h"

// Where the ball is placed for its group's restart.
class BallPoint : public BasePoint {
 public:
  BallPointData GetData();
};
