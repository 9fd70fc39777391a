/*
 * Builds a four-cornered outline and its edges together, then answers whether points lie in or
 * near it.
 */
#include "foundation/geometry/Area.h"

#include "foundation/geometry/Geom.h"

using platform::Vector3;

Area& Area::Create(Vector3 startPoint, Vector3 endPoint, float startWidth, float endWidth) {
  Vector3 right = Geom::RotateDirection(platform::Vectors::Normalized(endPoint - startPoint), 90);
  // From (0,0,0) to (0,0,10) with widths of 4, the corners are (2,0,0), (-2,0,0), (-2,0,10) and
  // (2,0,10).
  _points = {startPoint + right * (startWidth / 2), startPoint - right * (startWidth / 2),
             endPoint - right * (endWidth / 2), endPoint + right * (endWidth / 2)};
  // The remainder closes the outline: the last edge runs from corner 3 to corner 0.
  for (size_t k = 0; k < _points.size(); ++k) _lines[k] = Line(_points[k], _points[(k + 1) % _points.size()]);
  _created = true;
  return *this;
}

bool Area::InArea(Vector3 point) const { return _created && Geom::PointInPolygon(point, _points); }

bool Area::InArea(Vector3 point, float radius) const {
  if (!_created) return false;
  if (Geom::PointInPolygon(point, _points)) return true;
  Vector3 ground(point.x, 0, point.z);
  for (const Line& line : _lines)
    if (line.PointDistance(ground, true) < radius) return true;
  return false;
}
