/*
 * Turns authored corners into a fixed polygon and answers inside, clamping and crossing queries on
 * it. Build fetches and turns the corners, then SetPoints stores them and derives the edges and
 * the bounding box. The queries read only these stored results, so later changes to the control
 * have no effect until Build runs again.
 */
#include "foundation/geometry/PolygonArea.h"

#include <algorithm>
#include <cmath>

#include "foundation/geometry/Geom.h"
#include "foundation/geometry/PolygonControl.h"
#include "platform/ContentReader.h"
#include "platform/Log.h"

using platform::Vector3;

void PolygonArea::Read(const platform::ContentReader& r, const char* key) {
  PolygonControl* authored = nullptr;
  r.Ref(key, authored);
  // A missing reference leaves the control set before in place.
  if (authored) control = authored;
}

void PolygonArea::Build(Vector3 rotateAxis, float rotateAngle) {
  PolygonControl* source = control.get();
  if (!source) platform::Log::Error("a polygon area without its polygon control is left empty");
  std::vector<Vector3> corners = source ? source->GetPoints() : std::vector<Vector3>();
  if (rotateAngle != 0)
    for (Vector3& p : corners) p = Geom::RotatePoint(p, rotateAxis, rotateAngle);
  SetPoints(std::move(corners));
}

// The corners must be stored first, since both following steps read them.
void PolygonArea::SetPoints(std::vector<Vector3> points) {
  _points = std::move(points);
  CreateLines();
  DefineClampPoints();
}

void PolygonArea::CreateLines() {
  _lines.clear();
  _lines.reserve(_points.size());
  // The modulo closes the ring: with four corners, the edge for k = 3 runs from corner 3 to corner
  // 0.
  for (size_t k = 0; k < _points.size(); ++k) _lines.emplace_back(_points[k], _points[(k + 1) % _points.size()]);
}

void PolygonArea::DefineClampPoints() {
  _minPoint = _maxPoint = Vector3(0);
  if (_points.empty()) return;
  // Starting from a real corner keeps the origin out of the box when the polygon lies away from
  // it.
  _minPoint = _maxPoint = Vector3(_points[0].x, 0, _points[0].z);
  for (const Vector3& p : _points) {
    _minPoint.x = std::min(_minPoint.x, p.x);
    _minPoint.z = std::min(_minPoint.z, p.z);
    _maxPoint.x = std::max(_maxPoint.x, p.x);
    _maxPoint.z = std::max(_maxPoint.z, p.z);
  }
}

bool PolygonArea::InArea(Vector3 point) const { return Geom::PointInPolygon(point, _points); }

// The edge distance covers all three axes, so it is a pure ground distance when the corners are at
// height 0.
bool PolygonArea::InArea(Vector3 point, float radius) const {
  if (Geom::PointInPolygon(point, _points)) return true;
  Vector3 ground(point.x, 0, point.z);
  for (const Line& line : _lines)
    if (line.PointDistance(ground, true) < radius) return true;
  return false;
}

// With a largest x of 10 and a tolerance of 2, x = 13 becomes 12 and x = 11 stays.
Vector3 PolygonArea::Clamp(Vector3 point, float toleranceX, float toleranceZ) const {
  if (point.x > _maxPoint.x + toleranceX) point.x = _maxPoint.x + toleranceX;
  else if (point.x < _minPoint.x - toleranceX) point.x = _minPoint.x - toleranceX;
  if (point.z > _maxPoint.z + toleranceZ) point.z = _maxPoint.z + toleranceZ;
  else if (point.z < _minPoint.z - toleranceZ) point.z = _minPoint.z - toleranceZ;
  return point;
}

Vector3 PolygonArea::ClampLine(Vector3 lineStart, Vector3 lineEnd, float innerAmount) const {
  if (Geom::PointInPolygon(lineEnd, _points) || !Geom::PointInPolygon(lineStart, _points)) return lineEnd;
  Vector3 groundStart(lineStart.x, 0, lineStart.z), groundEnd(lineEnd.x, 0, lineEnd.z);
  for (const Line& edge : _lines) {
    float dx = edge.end.x - edge.start.x, dz = edge.end.z - edge.start.z;
    float length = std::sqrt(dx * dx + dz * dz);
    // An edge without ground length has no inward side and cannot be crossed.
    if (!(length > 1e-5f)) continue;
    // The right-hand side of the edge, which is inside for clockwise corners. An edge from (0,0,0)
    // to (0,0,4) with innerAmount 0.5 moves by (0.5,0,0).
    Vector3 inward = Vector3(dz, 0, -dx) * (innerAmount / length);
    Vector3 crossing;
    if (Geom::SegmentSegmentIntersection(edge.start + inward, edge.end + inward, groundStart, groundEnd, crossing))
      return crossing;
  }
  return groundEnd;
}

bool PolygonArea::SegmentIntersection(Vector3 segStart, Vector3 segEnd, Vector3& point, Vector3& normal) const {
  Vector3 groundStart(segStart.x, 0, segStart.z), groundEnd(segEnd.x, 0, segEnd.z);
  for (const Line& edge : _lines)
    if (Geom::SegmentSegmentIntersection(edge.start, edge.end, groundStart, groundEnd, point)) {
      normal = edge.normal();
      return true;
    }
  // Failed crossing tests can leave a point in the output, so both are reset here.
  point = normal = Vector3(0);
  return false;
}
