#pragma once
#include <cmath>
#include <span>

#include "platform/Math.h"

namespace platform {
class Camera;
}

// Geometry on 3D points, most of it for the ground plane. Angles are in degrees; a positive
// turn about the up axis takes +z towards +x. Vectors no longer than 1e-5 normalise to zero.
class Geom {
 public:
  // Angle in degrees (0 to 180) between two vectors; 0 when either is (nearly) zero.
  static float VectorAngle(platform::Vector3 a, platform::Vector3 b);
  // +1 when a.z * b.x - a.x * b.z >= 0 (turning from a to b goes from +z towards +x), else -1.
  static float UpSign(platform::Vector3 a, platform::Vector3 b) { return a.z * b.x - a.x * b.z >= 0 ? 1.0f : -1.0f; }

  // Rotations and angles.
  static platform::Vector3 RotateDirection(platform::Vector3 direction, float angle);
  static platform::Vector3 RotatePoint(platform::Vector3 point, platform::Vector3 center, float angle);
  // toDir when its signed angle from fromDir lies in [minAngle, maxAngle], else fromDir turned by
  // the limit it passes.
  static platform::Vector3 ClampDir(platform::Vector3 fromDir, platform::Vector3 toDir, float minAngle, float maxAngle);
  // [270, 360) becomes [-90, 0); every other angle stays.
  static float NormalizeAngle(float angle) { return angle >= 270 ? angle - 360 : angle; }
  static platform::Vector3 NormalizeAngles(platform::Vector3 angles);

  // Closest points and distances. lineDirection must be of unit length.
  static platform::Vector3 PointLineClosest(platform::Vector3 point, platform::Vector3 lineStart,
                                            platform::Vector3 lineDirection) {
    return lineStart + lineDirection * glm::dot(point - lineStart, lineDirection);
  }
  // The foot on the segment's line; with clamp, a foot not strictly inside becomes the nearer end
  // (segmentEnd on a tie).
  static platform::Vector3 PointSegmentClosest(platform::Vector3 point, platform::Vector3 segmentStart,
                                               platform::Vector3 segmentEnd, bool clamp);
  static float PointLineDistance(platform::Vector3 point, platform::Vector3 lineStart, platform::Vector3 lineDirection);
  static float PointSegmentDistance(platform::Vector3 point, platform::Vector3 segmentStart,
                                    platform::Vector3 segmentEnd, bool clamp);
  // For a point on the segment's line: true strictly between the ends, false at either end.
  static bool IsPointOnSegment(platform::Vector3 point, platform::Vector3 segmentStart, platform::Vector3 segmentEnd);
  static platform::Vector3 MovePoint(platform::Vector3 point, platform::Vector3 target, float distance);
  static platform::Vector3 GetCenter(platform::Vector3 v1, platform::Vector3 v2) { return (v1 + v2) * 0.5f; }
  // The mean; an empty set has no mean and gives not-a-number components.
  static platform::Vector3 GetCenter(std::span<const platform::Vector3> points);
  // Length of the polyline through the points.
  static float GetDistance(std::span<const platform::Vector3> points);
  // The unit ground normal (-dz, 0, dx) of the line from start to end, on its left seen from
  // above; the zero vector when the two are not more than 1e-5 apart on the ground.
  static platform::Vector3 GetLineNormal(platform::Vector3 start, platform::Vector3 end);
  static float DistanceX(platform::Vector3 v1, platform::Vector3 v2) { return std::fabs(v1.x - v2.x); }
  static float DistanceY(platform::Vector3 v1, platform::Vector3 v2) { return std::fabs(v1.y - v2.y); }
  static float DistanceZ(platform::Vector3 v1, platform::Vector3 v2) { return std::fabs(v1.z - v2.z); }

  // Intersections. Each gives false and the zero vector when the lines are skew or parallel (a
  // zero direction counts as parallel).
  static bool LineLineIntersection(platform::Vector3 line1Start, platform::Vector3 line1Direction,
                                   platform::Vector3 line2Start, platform::Vector3 line2Direction,
                                   platform::Vector3& intersection);
  // True only for a crossing strictly inside both segments; otherwise intersection may still hold
  // the crossing of their lines.
  static bool SegmentSegmentIntersection(platform::Vector3 segment1Start, platform::Vector3 segment1End,
                                         platform::Vector3 segment2Start, platform::Vector3 segment2End,
                                         platform::Vector3& intersection);
  // True for a crossing strictly inside the segment; with clamp also for one outside it, moved
  // to the nearer end.
  static bool LineSegmentIntersection(platform::Vector3 lineStart, platform::Vector3 lineDirection,
                                      platform::Vector3 segmentStart, platform::Vector3 segmentEnd, bool clamp,
                                      platform::Vector3& intersection);
  // Crossings on the ground of the circle with the whole line through the two points: 0, 1 or 2;
  // outputs not filled are the zero vector.
  static int SegmentCircleIntersection(platform::Vector3 segStart, platform::Vector3 segEnd,
                                       platform::Vector3 circleCenter, float circleRadius, platform::Vector3& int1,
                                       platform::Vector3& int2);
  // Even-odd test on the ground; a point on an edge counts by the half-open rule (lower end of
  // the edge's z range included).
  static bool PointInPolygon(platform::Vector3 point, std::span<const platform::Vector3> points);

  // Sets of points; ties keep the earlier point.
  static void SortPoints(platform::Vector3 refPoint, std::span<platform::Vector3> points);
  static platform::Vector3 GetNearPoint(platform::Vector3 refPoint, std::span<const platform::Vector3> points);
  static platform::Vector3 GetFarPoint(platform::Vector3 refPoint, std::span<const platform::Vector3> points);
  static platform::Vector3 GetNearPoint(platform::Vector3 point, platform::Vector3 point1, platform::Vector3 point2);
  static platform::Vector3 GetFarPoint(platform::Vector3 point, platform::Vector3 point1, platform::Vector3 point2);

  // View cones, random points, interception and the screen.
  static bool PointInView(platform::Vector3 point, platform::Vector3 viewPoint, platform::Vector3 viewDirection,
                          float viewRadius, float viewAngle, float viewDistance);
  static platform::Vector3 RandomPoint(platform::Vector3 viewPoint, platform::Vector3 viewDirection, float viewAngle,
                                       float minViewDistance, float maxViewDistance);
  static platform::Vector3 RandomDirection();
  // Where a target moving along targetDirection at targetSpeed will be once a follower at
  // objPosition (at least 1 m/s) reaches its path.
  static platform::Vector3 GetFollowPoint(platform::Vector3 objPosition, float objSpeed,
                                          platform::Vector3 targetPosition, platform::Vector3 targetDirection,
                                          float targetSpeed);
  // Where the camera's ray through the screen pixel (pos.x, pos.y) meets the plane ahead of it;
  // the zero vector when it does not.
  static platform::Vector3 ScreenToPlanePoint(platform::Vector3 pos, const platform::Camera& cam,
                                              const platform::Plane& plane);
};
