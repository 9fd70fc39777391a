/*
 * Draws every shape as straight textured bands: circles split into four Bézier arcs, arcs into
 * line pieces, and DrawLine stretches a unit square over each piece. The static matrix places the
 * result, so SetMatrix has to run before drawing in a transform's space. The textures are made on
 * the first line drawn and dropped by Reset.
 */
#include "foundation/util/Drawing.h"

#include "platform/ImmediateDraw.h"
#include "platform/Screen.h"
#include "platform/Transform.h"

using platform::Color;
using platform::ImmediateDraw;
using platform::Matrix4;
using platform::Vector2;

std::shared_ptr<platform::Texture> Drawing::aaLineTex;
std::shared_ptr<platform::Texture> Drawing::lineTex;
platform::Rect Drawing::lineRect{0, 0, 1, 1};
Matrix4 Drawing::matrix{1};

void Drawing::Initialize() {
  if (!lineTex) lineTex = platform::Texture::FromPixels(1, 1, {255, 255, 255, 255});
  if (!aaLineTex) aaLineTex = platform::Texture::FromPixels(1, 3, {255, 255, 255, 0, 255, 255, 255, 255, 255, 255, 255, 0});
}

void Drawing::Reset() {
  aaLineTex = nullptr;
  lineTex = nullptr;
  lineRect = {0, 0, 1, 1};
  matrix = Matrix4{1};
}

void Drawing::SetMatrix(const platform::Transform& t) {
  matrix = t.localToWorldMatrix();
  // Column 3 holds the translation, so only the origin is flipped: on a screen 1080 high, y 300
  // becomes 780. DrawLine negates the y of the points itself.
  matrix[3][1] = static_cast<float>(platform::Screen::height()) - matrix[3][1];
}

void Drawing::DrawLine(Vector2 pointA, Vector2 pointB, Color color, float width, bool antiAlias, float blurry) {
  Vector2 a(pointA.x, -pointA.y);
  Vector2 d(pointB.x - pointA.x, pointA.y - pointB.y);
  float length = glm::length(d);
  // Also keeps the divisions by length below away from zero.
  if (length < 0.001f) return;
  Initialize();
  const std::shared_ptr<platform::Texture>& texture = antiAlias ? aaLineTex : lineTex;
  float band = antiAlias ? width * blurry : width;
  // The unit square laid along the line: x onto d, y across it, centred on the line.
  Matrix4 mapping(1);
  // For (0, 0) to (10, 0) with a band of 2, x maps to (10, 0), y to (0, 2) and the origin to (0,
  // -1), so the square covers x 0 to 10 and y -1 to 1.
  mapping[0] = {d.x, d.y, 0, 0};
  mapping[1] = {-d.y * band / length, d.x * band / length, 0, 0};
  mapping[3] = {a.x + d.y * band / (2 * length), a.y - d.x * band / (2 * length), 0, 1};
  // The immediate-mode matrix and colour are shared state, so both are put back after the draw.
  Matrix4 previousMatrix = ImmediateDraw::matrix();
  Color previousColor = ImmediateDraw::color();
  ImmediateDraw::SetMatrix(matrix * mapping);
  ImmediateDraw::SetColor(color);
  ImmediateDraw::DrawTexture(lineRect, texture);
  ImmediateDraw::SetMatrix(previousMatrix);
  ImmediateDraw::SetColor(previousColor);
}

void Drawing::DrawBezierLine(Vector2 start, Vector2 startTangent, Vector2 end, Vector2 endTangent, Color color,
                             float width, bool antiAlias, int segments, float blurry) {
  if (segments < 1) return;
  Vector2 previous = CubeBezier(start, startTangent, end, endTangent, 0);
  for (int i = 1; i <= segments; ++i) {
    // The last step has t exactly 1, so the curve ends on end itself.
    Vector2 next = CubeBezier(start, startTangent, end, endTangent, static_cast<float>(i) / static_cast<float>(segments));
    DrawLine(previous, next, color, width, antiAlias, blurry);
    previous = next;
  }
}

Vector2 Drawing::CubeBezier(Vector2 s, Vector2 st, Vector2 e, Vector2 et, float t) {
  float rt = 1 - t;
  // The end point is passed before its control point, but the weights follow the curve: t = 0.5
  // gives s 1/8, st 3/8, et 3/8 and e 1/8.
  return s * (rt * rt * rt) + st * (3 * rt * rt * t) + et * (3 * rt * t * t) + e * (t * t * t);
}

void Drawing::DrawCircle(Vector2 center, float radius, Color color, float width, bool antiAlias,
                         int segmentsPerQuarter, float blurry) {
  Vector2 right = center + Vector2(radius, 0), top = center + Vector2(0, radius);
  Vector2 left = center - Vector2(radius, 0), bottom = center - Vector2(0, radius);
  float k = radius * 0.55191505f;  // control offset of the closest cubic quarter circle
  auto arc = [&](Vector2 from, Vector2 fromTangent, Vector2 to, Vector2 toTangent) {
    DrawBezierLine(from, from + fromTangent, to, to + toTangent, color, width, antiAlias, segmentsPerQuarter, blurry);
  };
  // Tangents are offsets from their own end point, and each arc starts where the last one ended,
  // which closes the circle.
  arc(right, {0, k}, top, {k, 0});
  arc(top, {-k, 0}, left, {0, k});
  arc(left, {0, -k}, bottom, {-k, 0});
  arc(bottom, {k, 0}, right, {0, -k});
}

void Drawing::DrawCircle(Vector2 center, float radius, Color color, float width, int segmentsPerQuarter) {
  // DrawLine negates y again, so a centre of (5, 3) lands at y = 3 in the space of matrix.
  DrawCircle({center.x, -center.y}, radius, color, width, true, segmentsPerQuarter, 1);
}
