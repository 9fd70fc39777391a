#pragma once
#include <vector>

#include "platform/Math.h"

namespace platform {

// One corner of interface geometry. position is in the graphic's local space until the canvas
// moves it to the screen; local is the point relative to the centre of the shape and shape
// holds its half width, half height and corner radius, for rounded rectangles drawn without
// a bitmap.
struct UIVertex {
  Vector3 position{0};
  Vector2 uv{0};
  Color color;
  Vector2 local{0};
  Vector4 shape{0};
};

// Triangles of interface vertices, three per triangle.
class UIGeometry {
 public:
  std::vector<UIVertex> vertices;

  void Clear() { vertices.clear(); }
  bool empty() const { return vertices.empty(); }
  // A quad from corners given lower left, upper left, upper right, lower right.
  void AddQuad(const UIVertex& a, const UIVertex& b, const UIVertex& c, const UIVertex& d);
  void AddTriangle(const UIVertex& a, const UIVertex& b, const UIVertex& c);
  // A rectangle with a texture rectangle; colours per corner in the same order as AddQuad.
  void AddRect(Rect r, Rect uv, const Color corners[4], Vector4 shape = Vector4(0), Vector2 shapeCentre = Vector2(0));
  void AddRect(Rect r, Rect uv, Color c) {
    Color cs[4] = {c, c, c, c};
    AddRect(r, uv, cs);
  }
  // Copies of the current vertices, offset and recoloured (keeping each alpha's share), put in
  // front of them: the outline effect.
  void AddOutline(Vector2 distance, Color color);
};

}  // namespace platform
