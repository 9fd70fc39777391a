#pragma once
#include "platform/Json.h"

namespace stadiumgen {

// The match scene's set-piece spots of one edition ("KVZ" or "QDN"): a PointManager with a group
// of markers per restart kind, each laid out once for its standard situation.
platform::Json SetPieceSpots(const char* appType);

}  // namespace stadiumgen
