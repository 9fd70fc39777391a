/*
 * Makes shapes as functions that return a point's signed distance to the edge: negative inside,
 * positive outside. Combinators wrap other shapes and hold their own copies, so results outlive
 * their arguments. Combined distances may fall short of the true one but never exceed it.
 */
#include "Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace uiartgen {

namespace {
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 ab = b - a;
  float len2 = glm::dot(ab, ab);
  // Equal ends would divide by zero; t = 0 then measures to a.
  float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}
}  // namespace

Shape Segment(Vector2 a, Vector2 b, float radius) {
  return [=](Vector2 p) { return SegmentDistance(p, a, b) - radius; };
}

// With fewer than two points nothing is inside.
Shape Polyline(const std::vector<Vector2>& points, float radius) {
  return [=](Vector2 p) {
    float d = std::numeric_limits<float>::max();
    for (size_t i = 1; i < points.size(); ++i) d = std::min(d, SegmentDistance(p, points[i - 1], points[i]));
    return d - radius;
  };
}

Shape Disc(Vector2 centre, float radius) {
  return [=](Vector2 p) { return glm::length(p - centre) - radius; };
}

// Width is the full thickness, unlike Segment's radius: radius 20 and width 4 cover 18 to 22.
Shape Ring(Vector2 centre, float radius, float width) {
  return [=](Vector2 p) { return std::abs(glm::length(p - centre) - radius) - width / 2; };
}

Shape Box(Vector2 lo, Vector2 hi, float cornerRadius) {
  // Shrunk by the corner radius, which the final subtraction adds back as rounding. The radius
  // must not exceed half the shorter side.
  Vector2 centre = (lo + hi) / 2.0f, half = (hi - lo) / 2.0f - Vector2(cornerRadius);
  return [=](Vector2 p) {
    Vector2 q = glm::abs(p - centre) - half;
    return glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
  };
}

Shape Polygon(std::vector<Vector2> points) {
  return [points = std::move(points)](Vector2 p) {
    float d = std::numeric_limits<float>::max();
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      Vector2 a = points[j], b = points[i];
      d = std::min(d, SegmentDistance(p, a, b));
      // An odd number of crossings means inside. The first test also rules out level edges, so the
      // division is never by zero.
      if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
    }
    return inside ? -d : d;
  };
}

Shape Union(std::vector<Shape> shapes) {
  return [shapes = std::move(shapes)](Vector2 p) {
    float d = std::numeric_limits<float>::max();
    for (const Shape& s : shapes) d = std::min(d, s(p));
    return d;
  };
}

Shape Cut(Shape shape, Shape hole) {
  // Negating the hole swaps its inside and outside.
  return [=](Vector2 p) { return std::max(shape(p), -hole(p)); };
}

Shape Turned(Shape shape, Vector2 about, float degrees) {
  // Turning the point backwards turns the shape counterclockwise for positive degrees.
  float r = glm::radians(-degrees), c = std::cos(r), s = std::sin(r);
  return [=](Vector2 p) {
    Vector2 q = p - about;
    return shape(about + Vector2(c * q.x - s * q.y, s * q.x + c * q.y));
  };
}

Shape Mirrored(Shape shape, float axis) {
  return [=](Vector2 p) { return shape({2 * axis - p.x, p.y}); };
}

}  // namespace uiartgen
