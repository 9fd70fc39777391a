/*
 * Builds triangle meshes by appending to parallel vertex arrays and an index list. Shapes add
 * their corners through Vertex, which keeps the arrays the same length, and nothing is cleared
 * between calls, so several shapes can share one mesh. Boxes and rings are made of quads, while
 * cylinders and spheres lay out their own vertices and indices. Calls that change the whole mesh,
 * such as AddBackFaces and SetNormals, affect only what has been added before them.
 */
#include "MeshBuilder.h"

#include <cmath>

namespace stadiumgen {

// Paint is read at this moment: changing it later does not recolour earlier vertices.
std::uint32_t MeshData::Vertex(Vector3 p, Vector3 n, Vector2 uv) {
  positions.push_back(p);
  normals.push_back(n);
  uvs.push_back(uv);
  colors.push_back(paint);
  return static_cast<std::uint32_t>(positions.size() - 1);
}

// The normal comes from a, b and d alone, so the corners should lie in one plane and these three
// not in a line. With a at the origin, b at +x and d at +y it is +z.
void MeshData::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2 ua, Vector2 ub, Vector2 uc, Vector2 ud) {
  Vector3 n = platform::Vectors::Normalized(glm::cross(b - a, d - a));
  std::uint32_t i = Vertex(a, n, ua);
  Vertex(b, n, ub);
  Vertex(c, n, uc);
  Vertex(d, n, ud);
  indices.insert(indices.end(), {i, i + 2, i + 1, i, i + 3, i + 2});
}

void MeshData::Triangle(Vector3 a, Vector3 b, Vector3 c) {
  Vector3 n = platform::Vectors::Normalized(glm::cross(b - a, c - a));
  std::uint32_t i = Vertex(a, n, {0, 0});
  Vertex(b, n, {1, 0});
  Vertex(c, n, {0.5f, 1});
  indices.insert(indices.end(), {i, i + 2, i + 1});
}

// Expects lo below hi on each axis. For a box from (0, 0, 0) to (4, 2, 1), h is (2, 1, 0.5); with
// uvScale 0.5 the +z face's coordinates run to 2 across and 1 up, while uvScale 0 runs them to 1
// both ways.
void MeshData::Box(Vector3 lo, Vector3 hi, float uvScale) {
  Vector3 c = (lo + hi) * 0.5f, h = (hi - lo) * 0.5f;
  // Each face from outside: u to the right, v up, u x v the outward normal.
  auto face = [&](Vector3 n, Vector3 u, Vector3 v) {
    // The dot product with the absolute axis picks the half size along it.
    Vector3 fc = c + n * glm::dot(glm::abs(n), h);
    Vector3 su = u * glm::dot(glm::abs(u), h), sv = v * glm::dot(glm::abs(v), h);
    float w = uvScale > 0 ? 2 * glm::length(su) * uvScale : 1, t = uvScale > 0 ? 2 * glm::length(sv) * uvScale : 1;
    Quad(fc - su - sv, fc + su - sv, fc + su + sv, fc - su + sv, {0, 0}, {w, 0}, {w, t}, {0, t});
  };
  face({0, 0, -1}, {-1, 0, 0}, {0, 1, 0});
  face({0, 0, 1}, {1, 0, 0}, {0, 1, 0});
  face({-1, 0, 0}, {0, 0, 1}, {0, 1, 0});
  face({1, 0, 0}, {0, 0, -1}, {0, 1, 0});
  face({0, 1, 0}, {1, 0, 0}, {0, 0, -1});
  face({0, -1, 0}, {1, 0, 0}, {0, 0, 1});
}

void MeshData::Cylinder(Vector3 a, Vector3 b, float radius, int sides) {
  Vector3 axis = platform::Vectors::Normalized(b - a);
  // The helper must not be parallel to the axis, or the cross product vanishes; near-vertical
  // cylinders therefore use x. The ends a and b must differ.
  Vector3 helper = std::fabs(axis.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
  Vector3 u = platform::Vectors::Normalized(glm::cross(axis, helper));
  Vector3 v = glm::cross(axis, u);
  auto ring = [&](int i) {
    float t = 2 * glm::pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
    return u * std::cos(t) + v * std::sin(t);
  };
  for (int i = 0; i < sides; ++i) {
    Vector3 n0 = ring(i), n1 = ring(i + 1);
    float s0 = static_cast<float>(i) / sides, s1 = static_cast<float>(i + 1) / sides;
    // Radial normals make the sides shade as round, though each side has its own four vertices.
    std::uint32_t k = Vertex(a + n0 * radius, n0, {s0, 0});
    Vertex(a + n1 * radius, n1, {s1, 0});
    Vertex(b + n1 * radius, n1, {s1, 1});
    Vertex(b + n0 * radius, n0, {s0, 1});
    indices.insert(indices.end(), {k, k + 2, k + 1, k, k + 3, k + 2});
  }
  // The caps need vertices of their own, as their normals lie along the axis.
  for (int end = 0; end < 2; ++end) {
    Vector3 c = end ? b : a, n = end ? axis : -axis;
    std::uint32_t centre = Vertex(c, n, {0.5f, 0.5f});
    for (int i = 0; i < sides; ++i) {
      std::uint32_t p0 = Vertex(c + ring(i) * radius, n, {0.5f, 0.5f});
      std::uint32_t p1 = Vertex(c + ring(i + 1) * radius, n, {0.5f, 0.5f});
      // The ring runs anticlockwise about the axis, which is clockwise when seen from end a, so
      // the two caps take opposite orders.
      if (end) indices.insert(indices.end(), {centre, p1, p0});
      else indices.insert(indices.end(), {centre, p0, p1});
    }
  }
}

// Centred on the origin, from the top pole down. Each row has segments + 1 vertices: the last
// repeats the first's position with u = 1, so the texture closes. With 2 rings and 4 segments that
// is 15 vertices.
void MeshData::Sphere(float radius, int rings, int segments) {
  std::uint32_t base = static_cast<std::uint32_t>(positions.size());
  for (int r = 0; r <= rings; ++r) {
    float phi = glm::pi<float>() * static_cast<float>(r) / rings;
    for (int s = 0; s <= segments; ++s) {
      float theta = 2 * glm::pi<float>() * static_cast<float>(s) / segments;
      Vector3 n{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
      Vertex(n * radius, n, {static_cast<float>(s) / segments, 1 - static_cast<float>(r) / rings});
    }
  }
  auto at = [&](int r, int s) { return base + static_cast<std::uint32_t>(r * (segments + 1) + s); };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s)
      indices.insert(indices.end(), {at(r, s), at(r + 1, s + 1), at(r, s + 1), at(r, s), at(r + 1, s), at(r + 1, s + 1)});
}

// Only x and z of c are used; the height is y. An r0 of 0 gives a disc.
void MeshData::Ring(Vector3 c, float r0, float r1, int segments, float y) {
  for (int i = 0; i < segments; ++i) {
    float t0 = 2 * glm::pi<float>() * static_cast<float>(i) / segments;
    float t1 = 2 * glm::pi<float>() * static_cast<float>(i + 1) / segments;
    Vector3 d0{std::cos(t0), 0, std::sin(t0)}, d1{std::cos(t1), 0, std::sin(t1)};
    Vector3 base{c.x, y, c.z};
    Quad(base + d0 * r0, base + d1 * r0, base + d1 * r1, base + d0 * r1, {0, 0}, {1, 0}, {1, 1}, {0, 1});
    // A disc's inner corners meet at its centre, where the quad has no normal of its own.
    for (size_t k = normals.size() - 4; k < normals.size(); ++k) normals[k] = {0, 1, 0};
  }
}

void MeshData::AddBackFaces() {
  // The count is fixed first, as the loop extends the same list. Both sides share vertices, so the
  // back is lit with the front's normals.
  size_t n = indices.size();
  for (size_t i = 0; i + 2 < n; i += 3) indices.insert(indices.end(), {indices[i], indices[i + 2], indices[i + 1]});
}

void MeshData::Append(const MeshData& other) {
  // Taken before the copy, to shift the other mesh's indices: after a box of 24 vertices, its
  // index 0 becomes 24. The other mesh must not be this one, as a vector cannot insert its own
  // range.
  std::uint32_t base = static_cast<std::uint32_t>(positions.size());
  positions.insert(positions.end(), other.positions.begin(), other.positions.end());
  normals.insert(normals.end(), other.normals.begin(), other.normals.end());
  uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
  colors.insert(colors.end(), other.colors.begin(), other.colors.end());
  for (std::uint32_t i : other.indices) indices.push_back(base + i);
}

void MeshData::SetNormals(Vector3 n) {
  for (auto& v : normals) v = n;
}

// One vertex that is not exactly white is enough, even when all share that colour; an empty mesh
// gives false.
bool MeshData::hasColors() const {
  for (const Vector4& c : colors)
    if (c != Vector4(1)) return true;
  return false;
}

}  // namespace stadiumgen
