#pragma once
#include <utility>
#include <vector>

#include "Raster.h"

// Inside tests of the simple shapes the images are made of, in the coordinates of whoever
// paints them.
class Shapes {
 public:
  using Shape = Raster::Shape;
  using Point = std::pair<float, float>;

  static Shape Rect(float x0, float y0, float x1, float y1);
  static Shape Circle(float cx, float cy, float r);
  // An ellipse with half axes rx and ry.
  static Shape Ellipse(float cx, float cy, float rx, float ry);
  static Shape Ring(float cx, float cy, float r, float width);
  static Shape Polygon(std::vector<Point> points);
  static Shape Triangle(Point a, Point b, Point c);
  // Five points, one upwards; r is the outer radius.
  static Shape Star(float cx, float cy, float r);
  static Shape Crescent(float cx, float cy, float r, float offset);
  // A band of half width hw along the segment between two points.
  static Shape Band(Point a, Point b, float hw);
  static Shape Intersect(Shape a, Shape b);
  static Shape Subtract(Shape a, Shape b);
  static Shape Unite(Shape a, Shape b);
  // The same shape with its coordinates mapped: x' = x * sx + dx, y' = y * sy + dy.
  static Shape Mapped(Shape s, float sx, float dx, float sy, float dy);
};
