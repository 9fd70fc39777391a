/*
 * Builds inside tests as closures that hold their parameters by value, so a shape stays valid
 * after the call that made it. Basic shapes compute their answer from the coordinates, while the
 * combining functions own other shapes and ask them for each point. Star and Triangle reduce to
 * Polygon, and Crescent to two circles. Sizes and divisors are not checked here.
 */
#include "Shapes.h"

#include <cmath>

using Shape = Shapes::Shape;

Shape Shapes::Rect(float x0, float y0, float x1, float y1) {
  // The right and lower edges are excluded, so two rectangles that share an edge never both claim
  // a point on it.
  return [=](float x, float y) { return x >= x0 && x < x1 && y >= y0 && y < y1; };
}

Shape Shapes::Circle(float cx, float cy, float r) {
  return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

Shape Shapes::Ellipse(float cx, float cy, float rx, float ry) {
  return [=](float x, float y) {
    float u = (x - cx) / rx, v = (y - cy) / ry;
    return u * u + v * v <= 1;
  };
}

Shape Shapes::Ring(float cx, float cy, float r, float width) {
  return [=](float x, float y) {
    // The width is measured inwards from r, so the ring never exceeds the circle of that radius.
    float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
    return d <= r && d >= r - width;
  };
}

Shape Shapes::Polygon(std::vector<Point> pts) {
  return [pts = std::move(pts)](float x, float y) {
    // Even-odd rule: each edge crossed to the right of the point flips the answer. An edge counts
    // only if its ends lie on different sides of y, which also keeps yj - yi from being zero.
    bool in = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      auto [xi, yi] = pts[i];
      auto [xj, yj] = pts[j];
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
  };
}

Shape Shapes::Triangle(Point a, Point b, Point c) { return Polygon({a, b, c}); }

Shape Shapes::Star(float cx, float cy, float r) {
  std::vector<Point> pts;
  const float pi = 3.14159265f;
  // Outer and inner corners alternate every 36 degrees, starting at -90 degrees, which is upwards
  // because y grows downwards.
  for (int i = 0; i < 10; ++i) {
    float radius = i % 2 ? r * 0.382f : r;
    float angle = -pi / 2 + i * pi / 5;
    pts.emplace_back(cx + radius * std::cos(angle), cy + radius * std::sin(angle));
  }
  return Polygon(std::move(pts));
}

Shape Shapes::Crescent(float cx, float cy, float r, float offset) {
  // A positive offset opens the crescent to the right. With r 0.5 and offset 0.2 the cut has
  // radius 0.4 and starts 0.2 left of the centre, leaving 0.3 at the thickest.
  return Subtract(Circle(cx, cy, r), Circle(cx + offset, cy, r * 0.8f));
}

Shape Shapes::Band(Point a, Point b, float hw) {
  float dx = b.first - a.first, dy = b.second - a.second;
  float len = std::sqrt(dx * dx + dy * dy);
  return [=](float x, float y) {
    // Distance from the line through a and b, then position along it; both divide by len, so the
    // points must differ.
    float cross = ((x - a.first) * dy - (y - a.second) * dx) / len;
    float along = ((x - a.first) * dx + (y - a.second) * dy) / len;
    return std::fabs(cross) <= hw && along >= 0 && along <= len;
  };
}

Shape Shapes::Intersect(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](float x, float y) { return a(x, y) && b(x, y); };
}

Shape Shapes::Subtract(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](float x, float y) { return a(x, y) && !b(x, y); };
}

Shape Shapes::Unite(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](float x, float y) { return a(x, y) || b(x, y); };
}

Shape Shapes::Mapped(Shape s, float sx, float dx, float sy, float dy) {
  // The point is mapped, not the shape, so the effect is inverse: sx = 2 with dx = -0.5 squeezes a
  // shape of width 0 to 1 into 0.25 to 0.75.
  return [s = std::move(s), sx, dx, sy, dy](float x, float y) { return s(x * sx + dx, y * sy + dy); };
}
