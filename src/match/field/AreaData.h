#pragma once
#include <array>
#include <string_view>

#include "foundation/geometry/PolygonArea.h"
#include "platform/Json.h"

namespace platform {
class ContentReader;
}

// The 25 tactical zones of one pitch side, as seen by the side defending it.
class AreaData {
 public:
  static constexpr int zoneCount = 25;
  // Zone names in order; also the keys authored content uses.
  static const std::array<std::string_view, zoneCount>& ZoneNames();

  float rotateAngle = 0;
  PolygonArea gk, def, gkBall, gkBox1, gkBox2, goalFront, shot1, shot2, shot3, trick, cross1L, cross2L, crossUserL,
      cross1R, cross2R, crossUserR, borderL, borderR, target, thrPass, longPass, dribbling1, dribbling2, touchGoal,
      userShot;

  // The zones in ZoneNames order.
  std::array<PolygonArea*, zoneCount> zones();
  // The zone of that name; nullptr for another name.
  PolygonArea* Zone(std::string_view name);

  // Reads rotateAngle and the zones' polygons from one authored entry; a zone without its
  // polygon is logged and stays empty.
  void Read(const platform::ContentReader& r, const platform::Json& entry);
  // Every zone built about the pitch centre turned by rotateAngle.
  void Build();
};
