#pragma once
#include <memory>

#include "platform/Math.h"
#include "platform/Texture.h"

namespace platform {
class Transform;
}

// Immediate-mode lines for the interface (the ability chart): bands drawn during the interface's
// immediate-mode pass (platform::ImmediateDraw), in the space of a transform set by SetMatrix,
// with y pointing up as in the transform's own space.
class Drawing {
 public:
  // A 1 × 3 soft-edged line texture (white, alphas 0, 1, 0) and a 1 × 1 opaque white one.
  static std::shared_ptr<platform::Texture> aaLineTex;
  static std::shared_ptr<platform::Texture> lineTex;
  static platform::Rect lineRect;
  // From the caller's drawing space to the immediate-mode space (origin at the top left).
  static platform::Matrix4 matrix;

  // matrix becomes t's local-to-world matrix with its y translation measured from the top.
  static void SetMatrix(const platform::Transform& t);
  // A straight band from pointA to pointB, width wide (width × blurry with antiAlias, soft-edged);
  // nothing for points closer than 0.001.
  static void DrawLine(platform::Vector2 pointA, platform::Vector2 pointB, platform::Color color, float width,
                       bool antiAlias, float blurry);
  // segments straight pieces along the cubic curve; nothing for segments < 1.
  static void DrawBezierLine(platform::Vector2 start, platform::Vector2 startTangent, platform::Vector2 end,
                             platform::Vector2 endTangent, platform::Color color, float width, bool antiAlias,
                             int segments, float blurry);
  // The cubic Bézier point with control points in the order s, st, et, e.
  static platform::Vector2 CubeBezier(platform::Vector2 s, platform::Vector2 st, platform::Vector2 e,
                                      platform::Vector2 et, float t);
  // Four quarter arcs of segmentsPerQuarter pieces each.
  static void DrawCircle(platform::Vector2 center, float radius, platform::Color color, float width, bool antiAlias,
                         int segmentsPerQuarter, float blurry);
  // The full form with the centre's y negated, soft-edged, blurry 1.
  static void DrawCircle(platform::Vector2 center, float radius, platform::Color color, float width,
                         int segmentsPerQuarter);
  // Makes the two line textures when missing.
  static void Initialize();
  // Start-up state again: no textures, the whole texture, the identity matrix.
  static void Reset();
};
