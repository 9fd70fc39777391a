/*
 * Derives the bend's direction and apex from the chord between the two end points.
 */
#include "footballers/CurveData.h"

#include <algorithm>

#include "foundation/geometry/Geom.h"

platform::Vector3 CurveData::GetCurveDirection() const {
  platform::Vector3 d = endPoint - startPoint;
  float l = glm::length(d);
  // Dividing by a length this near zero would give a wild or undefined direction.
  if (l < 1e-5f) return platform::Vector3(0);
  return Geom::RotateDirection(d / l, static_cast<float>(side) * 90);
}

platform::Vector3 CurveData::GetMaxCurvePoint() const {
  return Geom::GetCenter(startPoint, endPoint) + GetCurveDirection() * radius;
}

void CurveData::ClampRadius(float maxRadius) { radius = std::min(radius, maxRadius); }
