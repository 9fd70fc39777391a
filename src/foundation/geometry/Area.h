#pragma once
#include <array>
#include <span>

#include "foundation/geometry/Line.h"
#include "platform/Math.h"

// A four-cornered corridor on the ground built at run time from a centre line and the widths at
// its two ends (a pass lane, a shot lane, the zone in front of a footballer). Corners run
// clockwise seen from above, the inside on the right of each edge. An area never created
// contains nothing.
class Area {
 public:
  // Corners start + p·startWidth/2, start − p·startWidth/2, end − p·endWidth/2, end + p·endWidth/2,
  // p being the direction 90° to the right of start → end. Coincident ends give an area that
  // contains nothing.
  Area& Create(platform::Vector3 startPoint, platform::Vector3 endPoint, float startWidth, float endWidth);
  Area& Create(platform::Vector3 startPoint, platform::Vector3 endPoint, float width) {
    return Create(startPoint, endPoint, width, width);
  }
  Area& CreateByDir(platform::Vector3 startPoint, platform::Vector3 dir, float length, float width) {
    return Create(startPoint, startPoint + dir * length, width, width);
  }

  // The ground projection of point lies inside.
  bool InArea(platform::Vector3 point) const;
  // Inside, or some edge is nearer than radius to the ground projection of point (3D distance,
  // so an edge above the ground counts its height).
  bool InArea(platform::Vector3 point, float radius) const;

  bool created() const { return _created; }
  std::span<const platform::Vector3, 4> points() const { return _points; }
  std::span<const Line, 4> lines() const { return _lines; }

 private:
  std::array<platform::Vector3, 4> _points{};
  std::array<Line, 4> _lines{};
  bool _created = false;
};
