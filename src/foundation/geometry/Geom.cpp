/*
 * Works on vectors passed by value and keeps no state, so results depend on the arguments alone,
 * except in the two functions that draw random numbers. Turns go through RotateDirection, which
 * acts about the up axis. The segment functions first solve for the endless line and then ask
 * IsPointOnSegment whether the result lies between the ends. Polygon, circle and line normal tests
 * read x and z only, while the closest point and line crossing functions use all three axes.
 */
#include "foundation/geometry/Geom.h"

#include <utility>

#include "foundation/geometry/VectorXZ.h"
#include "platform/Camera.h"
#include "platform/Random.h"

using platform::Vector3;
using platform::Vectors::Distance;
using platform::Vectors::Normalized;

// Divides the dot product by both lengths, taken with one square root. Rounding can push the ratio
// just past 1 or -1, where acos gives not-a-number, hence the clamp. For (1,0,0) and (1,0,1) the
// ratio is 1 / 1.414 = 0.707, which gives 45 degrees.
float Geom::VectorAngle(Vector3 a, Vector3 b) {
  float denom = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (denom < 1e-15f) return 0;
  return std::acos(platform::Mathf::Clamp(glm::dot(a, b) / denom, -1.0f, 1.0f)) * platform::Rad2Deg;
}

// Keeps y and the vector's length. With an angle of 90, c is 0 and s is 1, so (0,0,1) becomes
// (1,0,0).
Vector3 Geom::RotateDirection(Vector3 direction, float angle) {
  float rad = angle * platform::Deg2Rad;
  float c = std::cos(rad), s = std::sin(rad);
  return {direction.x * c + direction.z * s, direction.y, -direction.x * s + direction.z * c};
}

// The offset is turned as a unit vector and then given its length back, so the height difference
// is kept. An offset that normalises to zero puts the result on center. Turning (2,0,5) about
// (2,0,3) by 90 gives (4,0,3).
Vector3 Geom::RotatePoint(Vector3 point, Vector3 center, float angle) {
  Vector3 d = point - center;
  return center + RotateDirection(Normalized(d), angle) * glm::length(d);
}

// VectorAngle gives the size of the angle and UpSign its side. From +z to +x is +90, so limits of
// -30 and 30 return fromDir turned by 30. A clamped result has the length of fromDir, an unclamped
// one that of toDir.
Vector3 Geom::ClampDir(Vector3 fromDir, Vector3 toDir, float minAngle, float maxAngle) {
  float a = VectorAngle(fromDir, toDir) * UpSign(fromDir, toDir);
  if (a > maxAngle) return RotateDirection(fromDir, maxAngle);
  if (a < minAngle) return RotateDirection(fromDir, minAngle);
  return toDir;
}

// Works on each axis separately: (350, 200, 0) becomes (-10, 200, 0).
Vector3 Geom::NormalizeAngles(Vector3 angles) {
  return {NormalizeAngle(angles.x), NormalizeAngle(angles.y), NormalizeAngle(angles.z)};
}

// For a segment from x = 0 to x = 10 and a point at (12,0,3), the foot is (12,0,0). It lies 12
// from the start and 2 from the end, so clamping gives the end. With equal ends the direction is
// zero and the foot is segmentStart.
Vector3 Geom::PointSegmentClosest(Vector3 point, Vector3 segmentStart, Vector3 segmentEnd, bool clamp) {
  Vector3 foot = PointLineClosest(point, segmentStart, Normalized(segmentEnd - segmentStart));
  if (!clamp || IsPointOnSegment(foot, segmentStart, segmentEnd)) return foot;
  return Distance(foot, segmentStart) < Distance(foot, segmentEnd) ? segmentStart : segmentEnd;
}

float Geom::PointLineDistance(Vector3 point, Vector3 lineStart, Vector3 lineDirection) {
  return Distance(point, PointLineClosest(point, lineStart, lineDirection));
}

float Geom::PointSegmentDistance(Vector3 point, Vector3 segmentStart, Vector3 segmentEnd, bool clamp) {
  return Distance(point, PointSegmentClosest(point, segmentStart, segmentEnd, clamp));
}

// Compares distances only and does not test that the point is on the line. On the line, a point
// beyond one end is at least the full length from the other: with ends at 0 and 10, a point at 12
// fails because 10 > 12 is false.
bool Geom::IsPointOnSegment(Vector3 point, Vector3 segmentStart, Vector3 segmentEnd) {
  float length = Distance(segmentStart, segmentEnd);
  return length > Distance(point, segmentStart) && length > Distance(point, segmentEnd);
}

// Does not stop at target: a distance larger than the gap goes past it, and a negative one moves
// away. A point already at target stays put.
Vector3 Geom::MovePoint(Vector3 point, Vector3 target, float distance) {
  return point + Normalized(target - point) * distance;
}

Vector3 Geom::GetCenter(std::span<const Vector3> points) {
  Vector3 sum(0);
  for (const Vector3& p : points) sum += p;
  return sum / static_cast<float>(points.size());
}

// Counting starts at the second point, so none or one gives 0. The stretch from the last point
// back to the first is not included.
float Geom::GetDistance(std::span<const Vector3> points) {
  float total = 0;
  for (size_t i = 1; i < points.size(); ++i) total += Distance(points[i - 1], points[i]);
  return total;
}

Vector3 Geom::GetLineNormal(Vector3 start, Vector3 end) {
  float dx = end.x - start.x, dz = end.z - start.z;
  float length = std::sqrt(dx * dx + dz * dz);
  // Written as a negated comparison so that a not-a-number length also ends here.
  if (!(length > 1e-5f)) return Vector3(0);
  return {-dz / length, 0, dx / length};
}

// At the crossing, line1Direction * s equals w plus a multiple of line2Direction; taking the cross
// product with line2Direction removes that multiple and leaves s. For the x axis and a line
// through (3,0,-2) along +z, c is (0,-1,0), cc is 1 and s is 3, so they meet at (3,0,0).
bool Geom::LineLineIntersection(Vector3 line1Start, Vector3 line1Direction, Vector3 line2Start,
                                Vector3 line2Direction, Vector3& intersection) {
  Vector3 w = line2Start - line1Start;
  Vector3 c = glm::cross(line1Direction, line2Direction);
  float cc = glm::dot(c, c);
  // The first test finds skew lines, since w is perpendicular to c when both lines share a plane.
  // The second finds parallel ones. Both values grow with the directions' lengths; for unit
  // directions, lines within about 0.57 degrees of each other count as parallel.
  if (std::fabs(glm::dot(w, c)) >= 1e-4f || !(cc > 1e-4f)) {
    intersection = Vector3(0);
    return false;
  }
  float s = glm::dot(glm::cross(w, line2Direction), c) / cc;
  intersection = line1Start + line1Direction * s;
  return true;
}

bool Geom::SegmentSegmentIntersection(Vector3 segment1Start, Vector3 segment1End, Vector3 segment2Start,
                                      Vector3 segment2End, Vector3& intersection) {
  // Unit directions keep the limits in LineLineIntersection independent of segment length. That
  // call must come first, as it fills the intersection the other two tests read.
  return LineLineIntersection(segment1Start, Normalized(segment1End - segment1Start), segment2Start,
                              Normalized(segment2End - segment2Start), intersection) &&
         IsPointOnSegment(intersection, segment1Start, segment1End) &&
         IsPointOnSegment(intersection, segment2Start, segment2End);
}

// The line runs both ways from lineStart, so a crossing behind it counts too.
bool Geom::LineSegmentIntersection(Vector3 lineStart, Vector3 lineDirection, Vector3 segmentStart,
                                   Vector3 segmentEnd, bool clamp, Vector3& intersection) {
  if (!LineLineIntersection(lineStart, lineDirection, segmentStart, Normalized(segmentEnd - segmentStart),
                            intersection))
    return false;
  if (IsPointOnSegment(intersection, segmentStart, segmentEnd)) return true;
  if (!clamp) return false;
  intersection = Distance(intersection, segmentStart) < Distance(intersection, segmentEnd) ? segmentStart : segmentEnd;
  return true;
}

// Puts start + t * (dx, dz) into the circle's equation and solves a*t*t + b*t + c = 0, with t = 0
// at segStart and 1 at segEnd. t is not limited to that range. From x = -5 to 5 through a circle
// of radius 3 at the origin, a is 100, b is -100 and k is 3600, giving t = 0.8 and 0.2, so int1 is
// at x = 3 and int2 at x = -3. Both have height 0.
int Geom::SegmentCircleIntersection(Vector3 segStart, Vector3 segEnd, Vector3 circleCenter, float circleRadius,
                                    Vector3& int1, Vector3& int2) {
  int1 = Vector3(0);
  int2 = Vector3(0);
  float dx = segEnd.x - segStart.x, dz = segEnd.z - segStart.z;
  float fx = segStart.x - circleCenter.x, fz = segStart.z - circleCenter.z;
  float a = dx * dx + dz * dz;
  if (a <= 1e-7f) return 0;
  float b = 2 * (dx * fx + dz * fz);
  float k = b * b - 4 * a * (fx * fx + fz * fz - circleRadius * circleRadius);
  auto at = [&](float t) { return Vector3(segStart.x + dx * t, 0, segStart.z + dz * t); };
  if (k < 0) return 0;
  if (k == 0) {
    int1 = at(-b / (2 * a));
    return 1;
  }
  float root = std::sqrt(k);
  int1 = at((-b + root) / (2 * a));
  int2 = at((-b - root) / (2 * a));
  return 2;
}

// Counts the edges met by a ray from the point towards +x; an odd count means inside. For an empty
// set j wraps round, but the loop never runs.
bool Geom::PointInPolygon(Vector3 point, std::span<const Vector3> points) {
  bool inside = false;
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vector3& a = points[i];
    const Vector3& b = points[j];
    // Including only the lower end counts a corner shared by a rising and a further rising edge
    // once. Edges of constant z never pass, which keeps the division below from dividing by zero.
    bool spans = (a.z <= point.z && point.z < b.z) || (b.z <= point.z && point.z < a.z);
    if (spans && point.x < (b.x - a.x) * (point.z - a.z) / (b.z - a.z) + a.x) inside = !inside;
  }
  return inside;
}

// A bubble sort in place, nearest first. Each pass moves the farthest remaining point to the back,
// so the inner loop can stop one place sooner next time.
void Geom::SortPoints(Vector3 refPoint, std::span<Vector3> points) {
  for (size_t pass = 1; pass < points.size(); ++pass)
    for (size_t i = 0; i + pass < points.size(); ++i)
      if (Distance(refPoint, points[i + 1]) < Distance(refPoint, points[i])) std::swap(points[i], points[i + 1]);
}

Vector3 Geom::GetNearPoint(Vector3 refPoint, std::span<const Vector3> points) {
  // subspan(1) below needs at least one point.
  if (points.empty()) return Vector3(0);
  Vector3 best = points[0];
  float bestDistance = Distance(refPoint, best);
  for (const Vector3& p : points.subspan(1))
    if (float d = Distance(refPoint, p); d < bestDistance) {
      best = p;
      bestDistance = d;
    }
  return best;
}

Vector3 Geom::GetFarPoint(Vector3 refPoint, std::span<const Vector3> points) {
  if (points.empty()) return Vector3(0);
  Vector3 best = points[0];
  float bestDistance = Distance(refPoint, best);
  for (const Vector3& p : points.subspan(1))
    if (float d = Distance(refPoint, p); d > bestDistance) {
      best = p;
      bestDistance = d;
    }
  return best;
}

// The comparison is strict, so a tie gives point2.
Vector3 Geom::GetNearPoint(Vector3 point, Vector3 point1, Vector3 point2) {
  return Distance(point, point1) < Distance(point, point2) ? point1 : point2;
}

Vector3 Geom::GetFarPoint(Vector3 point, Vector3 point1, Vector3 point2) {
  return Distance(point, point1) > Distance(point, point2) ? point1 : point2;
}

bool Geom::PointInView(Vector3 point, Vector3 viewPoint, Vector3 viewDirection, float viewRadius, float viewAngle,
                       float viewDistance) {
  // Distance and angle are measured from this apex, viewRadius ahead of viewPoint, and not from
  // viewPoint itself.
  Vector3 apex = viewPoint + viewDirection * viewRadius;
  return VectorXZ::Distance(apex, point) < viewDistance && VectorXZ::Angle(viewDirection, point - apex) < viewAngle;
}

// viewAngle is the limit to either side, so 30 spans 60 degrees. The distance is exact only when
// viewDirection has unit length.
Vector3 Geom::RandomPoint(Vector3 viewPoint, Vector3 viewDirection, float viewAngle, float minViewDistance,
                          float maxViewDistance) {
  float angle = platform::Random::Range(-viewAngle, viewAngle);
  float distance = platform::Random::Range(minViewDistance, maxViewDistance);
  return viewPoint + RotateDirection(viewDirection, angle) * distance;
}

Vector3 Geom::RandomDirection() {
  float x = platform::Random::Range(-1.0f, 1.0f);
  float y = platform::Random::Range(-1.0f, 1.0f);
  float z = platform::Random::Range(-1.0f, 1.0f);
  return Normalized({x, y, z});
}

// Takes the nearest point on the stretch ahead of the target, times the follower's way there, and
// moves the target on by that time. With the target at the origin going +z at 5 and a follower at
// (6,0,4) with speed 3, the meeting point is (0,0,4), the time 2 and the result (0,0,10). The
// lower limits keep the stretch from vanishing for a standing target and the division from meeting
// zero.
Vector3 Geom::GetFollowPoint(Vector3 objPosition, float objSpeed, Vector3 targetPosition, Vector3 targetDirection,
                             float targetSpeed) {
  Vector3 pathEnd = targetPosition + targetDirection * std::max(targetSpeed, 10.0f);
  Vector3 meet = PointSegmentClosest(objPosition, targetPosition, pathEnd, true);
  float time = Distance(objPosition, meet) / std::max(objSpeed, 1.0f);
  return targetPosition + targetDirection * (time * targetSpeed);
}

Vector3 Geom::ScreenToPlanePoint(Vector3 pos, const platform::Camera& cam, const platform::Plane& plane) {
  platform::Ray ray = cam.ScreenPointToRay({pos.x, pos.y});
  float enter = 0;
  if (!plane.Raycast(ray, enter)) return Vector3(0);
  return ray.GetPoint(enter);
}
