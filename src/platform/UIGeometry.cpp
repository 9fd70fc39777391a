/*
 * Builds triangle lists for interface graphics. Rectangles become quads and quads become two
 * triangles, all appended to one vertex list, while the outline step rewrites that whole list and
 * so affects only what was added before it.
 */
#include "platform/UIGeometry.h"

namespace platform {

void UIGeometry::AddTriangle(const UIVertex& a, const UIVertex& b, const UIVertex& c) {
  vertices.push_back(a);
  vertices.push_back(b);
  vertices.push_back(c);
}

void UIGeometry::AddQuad(const UIVertex& a, const UIVertex& b, const UIVertex& c, const UIVertex& d) {
  // Both triangles share the diagonal from a to c and keep the same winding.
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

void UIGeometry::AddRect(Rect r, Rect uv, const Color corners[4], Vector4 shape, Vector2 shapeCentre) {
  Vector2 p[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
  Vector2 t[4] = {{uv.x, uv.y}, {uv.x, uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.y}};
  UIVertex v[4];
  for (int i = 0; i < 4; ++i) {
    v[i].position = {p[i], 0};
    v[i].uv = t[i];
    v[i].color = corners[i];
    // Interpolated across the quad, this gives each fragment its offset from the shape's centre,
    // in the same units as the half sizes in shape.
    v[i].local = p[i] - shapeCentre;
    v[i].shape = shape;
  }
  AddQuad(v[0], v[1], v[2], v[3]);
}

void UIGeometry::AddOutline(Vector2 distance, Color color) {
  std::vector<UIVertex> original = vertices;
  std::vector<UIVertex> out;
  // Four shifted copies plus the original: a quad's 6 vertices become 30.
  out.reserve(original.size() * 5);
  Vector2 offsets[4] = {{distance.x, distance.y}, {distance.x, -distance.y}, {-distance.x, distance.y},
                        {-distance.x, -distance.y}};
  for (Vector2 o : offsets)
    for (UIVertex v : original) {
      v.position += Vector3(o, 0);
      // Multiplying the alphas lets faded vertices have a faded outline: 0.5 on a vertex of alpha
      // 0.5 gives 0.25.
      v.color = {color.r, color.g, color.b, color.a * v.color.a};
      out.push_back(v);
    }
  // The originals go last so that, drawn in list order, they cover the copies.
  out.insert(out.end(), original.begin(), original.end());
  vertices = std::move(out);
}

}  // namespace platform
