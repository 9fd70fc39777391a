#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/VertexArray.h"

namespace platform {

// Triangles with positions, normals, texture coordinates and colours (each list either empty
// or as long as positions). The GPU copy is made when first drawn and after MarkChanged.
class Mesh {
 public:
  Mesh() = default;
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<Color> colors;
  std::vector<std::uint32_t> indices;

  void MarkChanged() { _dirty = true; }
  void RecalculateNormals();
  // Adds each triangle's area-weighted face normal to its three vertices' normals; triangles
  // naming a vertex beyond positions are skipped.
  static void AddTriangleNormals(const std::vector<Vector3>& positions, const std::vector<std::uint32_t>& triangles,
                                 std::vector<Vector3>& normals);
  Bounds bounds() const;
  // False (logged) when the lists disagree or an index is out of range.
  bool Validate() const;

  // A unit cube centred on the origin, a unit quad in the x-y plane facing -z, a sphere of
  // radius 0.5, and a 10 × 10 plane in the x-z plane facing up.
  static std::shared_ptr<Mesh> Cube();
  static std::shared_ptr<Mesh> Quad();
  static std::shared_ptr<Mesh> Sphere(int segments = 24);
  static std::shared_ptr<Mesh> Plane();
  // One of the above by name ("Cube", "Quad", "Sphere", "Plane"); null for another name.
  static std::shared_ptr<Mesh> Primitive(const std::string& name);

  // Rendering side: draws the triangles with the current program.
  void Draw();

 private:
  void Upload();

  VertexArray _buffers;
  bool _dirty = true;
  bool _valid = false;
};

}  // namespace platform
