#pragma once
#include "foundation/geometry/Geom.h"
#include "platform/Math.h"

// A segment with its derived centre, direction, ground normal and length.
class Line {
 public:
  platform::Vector3 start{0};
  platform::Vector3 end{0};

  Line() = default;
  Line(platform::Vector3 start, platform::Vector3 end) : start(start), end(end) {}

  platform::Vector3 center() const { return (start + end) * 0.5f; }
  platform::Vector3 direction() const { return platform::Vectors::Normalized(end - start); }
  // On the left of the line seen from above; zero for a line without ground length.
  platform::Vector3 normal() const { return Geom::GetLineNormal(start, end); }
  float length() const { return glm::length(end - start); }

  float PointDistance(platform::Vector3 point, bool useLimit) const {
    return glm::length(point - PointClossest(point, useLimit));
  }
  platform::Vector3 PointClossest(platform::Vector3 point, bool useLimit) const {
    return Geom::PointSegmentClosest(point, start, end, useLimit);
  }
  bool PointOnLine(platform::Vector3 point) const { return Geom::IsPointOnSegment(point, start, end); }
};
