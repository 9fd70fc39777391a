#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace stadiumgen {

using platform::Vector2;
using platform::Vector3;
using platform::Vector4;

// Triangles with normals and texture coordinates (v from the image's bottom, as the game keeps
// textures). Corners are given anticlockwise about the outward normal by the right-hand rule;
// the game's axes are left-handed (x right, y up, z ahead), so the indices run the other way
// and each face winds anticlockwise as its viewer sees it.
struct MeshData {
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<Vector4> colors;
  std::vector<std::uint32_t> indices;
  // The colour new vertices take (linear RGBA); the material's colour and texture multiply it.
  Vector4 paint{1};

  std::uint32_t Vertex(Vector3 p, Vector3 n, Vector2 uv);
  // a, b, c, d anticlockwise seen from the front; uv of a, b, c, d in the same order.
  void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2 ua, Vector2 ub, Vector2 uc, Vector2 ud);
  void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d) { Quad(a, b, c, d, {0, 0}, {1, 0}, {1, 1}, {0, 1}); }
  // a, b, c anticlockwise seen from the front.
  void Triangle(Vector3 a, Vector3 b, Vector3 c);
  // A box between two corners with each face's texture spread over it.
  void Box(Vector3 min, Vector3 max, float uvScale = 0);
  // A cylinder along axis (0 x, 1 y, 2 z) from a to b.
  void Cylinder(Vector3 a, Vector3 b, float radius, int sides);
  void Sphere(float radius, int rings, int segments);
  // A flat disc or ring on the ground plane, facing up.
  void Ring(Vector3 centre, float r0, float r1, int segments, float y);
  // Every triangle again with the other winding (thin surfaces seen from both sides).
  void AddBackFaces();
  void Append(const MeshData& other);
  // Every vertex's normal set to n (flat cards lit as the ground is).
  void SetNormals(Vector3 n);
  bool hasColors() const;
};

}  // namespace stadiumgen
