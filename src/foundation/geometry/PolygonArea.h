#pragma once
#include <vector>

#include "foundation/geometry/Line.h"
#include "platform/Math.h"
#include "platform/Weak.h"

namespace platform {
class ContentReader;
}
class PolygonControl;

// A polygon on the ground authored in a scene (the pitch's game and ball areas, the goals' and
// the tactical zones), built once when the match scene starts. Its corners run clockwise seen
// from above, the inside on the right of each edge.
class PolygonArea {
 public:
  // The authored polygon whose corners build this area.
  platform::Weak<PolygonControl> control;

  // Reads control from the authored reference under key.
  void Read(const platform::ContentReader& r, const char* key);

  // Takes the control's corners, turned by rotateAngle about the up axis through rotateAxis
  // when the angle is not 0, and builds the edges and the bounding box. Without a control, or
  // when its corners do not close a ring, the area is left empty (logged).
  void Build(platform::Vector3 rotateAxis, float rotateAngle);
  void CreateLines();
  void DefineClampPoints();

  bool InArea(platform::Vector3 point) const;
  // Inside, or some edge nearer than radius to the ground projection of point.
  bool InArea(platform::Vector3 point, float radius) const;
  // Clamps x and z into the bounding box widened by the tolerances (narrowed when negative);
  // not into the polygon. y is kept.
  platform::Vector3 Clamp(platform::Vector3 point, float toleranceX, float toleranceZ) const;
  platform::Vector3 Clamp(platform::Vector3 point, float tolerance) const { return Clamp(point, tolerance, tolerance); }
  // For a line from inside to outside: where it crosses the border moved innerAmount inwards,
  // at height 0. A line not leaving the polygon gives lineEnd as it is; one whose crossing is
  // not found gives lineEnd at height 0.
  platform::Vector3 ClampLine(platform::Vector3 lineStart, platform::Vector3 lineEnd, float innerAmount) const;
  // The first edge (in ring order) that the ground segment crosses strictly inside both: the
  // crossing point and the edge's outward normal. False with both zero when none is crossed.
  bool SegmentIntersection(platform::Vector3 segStart, platform::Vector3 segEnd, platform::Vector3& point,
                           platform::Vector3& normal) const;

  const std::vector<platform::Vector3>& points() const { return _points; }
  const std::vector<Line>& lines() const { return _lines; }
  platform::Vector3 minPoint() const { return _minPoint; }
  platform::Vector3 maxPoint() const { return _maxPoint; }
  // Builds from corners given directly, in ring order (areas made in code and tests).
  void SetPoints(std::vector<platform::Vector3> points);

 private:
  std::vector<Line> _lines;
  std::vector<platform::Vector3> _points;
  platform::Vector3 _minPoint{0};
  platform::Vector3 _maxPoint{0};
};
