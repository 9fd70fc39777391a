#pragma once
#include <functional>
#include <vector>

#include "platform/Math.h"

namespace uiartgen {

using platform::Vector2;

// A shape as a signed distance: negative inside, positive outside, in the image's own units
// (y up). Shapes combine by union and cut.
using Shape = std::function<float(Vector2)>;

Shape Segment(Vector2 a, Vector2 b, float radius);
// A chain of segments through the points, each with round ends.
Shape Polyline(const std::vector<Vector2>& points, float radius);
Shape Disc(Vector2 centre, float radius);
Shape Ring(Vector2 centre, float radius, float width);
Shape Box(Vector2 lo, Vector2 hi, float cornerRadius = 0);
// A closed polygon (any winding), filled.
Shape Polygon(std::vector<Vector2> points);
Shape Union(std::vector<Shape> shapes);
Shape Cut(Shape shape, Shape hole);
// The shape turned by degrees about a point, or mirrored left to right across x = axis.
Shape Turned(Shape shape, Vector2 about, float degrees);
Shape Mirrored(Shape shape, float axis);

}  // namespace uiartgen
