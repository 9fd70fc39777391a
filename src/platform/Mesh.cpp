/*
 * Builds simple shapes, checks vertex lists and sends them to the GPU. Callers edit the public
 * lists freely and then call MarkChanged; the next Draw validates them, interleaves them into one
 * float array and fills the buffers. Draw sets no shader or uniforms, so the caller must have made
 * a program current and set its matrices first.
 */
#include "platform/Mesh.h"

#include <string>

#include "platform/GraphicsContext.h"
#include "platform/Log.h"
#include "platform/Shader.h"

namespace platform {

namespace {
// Position 3, normal 3, texture coordinate 2 and colour 4 floats. The attribute offsets 0, 3, 6
// and 8 given to Fill in Upload depend on this order.
constexpr int kFloatsPerVertex = 12;

// Appends a 1 × 1 face half a unit from the origin; normal and up must be unit length and
// perpendicular. The four corners are not shared with other faces, so each face keeps its own flat
// normal and full texture square.
void AddFace(Mesh& m, Vector3 normal, Vector3 up) {
  // right as a viewer facing the face sees it, so faces wind anticlockwise on screen.
  Vector3 right = glm::cross(normal, up);
  // Taken before the corners are added, so the indices point at this face's own vertices: a second
  // face has base 4 and adds 4, 5, 6, 4, 6, 7.
  auto base = static_cast<std::uint32_t>(m.positions.size());
  Vector3 c = normal * 0.5f;
  Vector3 corners[4] = {c - right * 0.5f - up * 0.5f, c + right * 0.5f - up * 0.5f, c + right * 0.5f + up * 0.5f,
                        c - right * 0.5f + up * 0.5f};
  Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    m.positions.push_back(corners[i]);
    m.normals.push_back(normal);
    m.uvs.push_back(uv[i]);
  }
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}
}  // namespace

Mesh::~Mesh() = default;

// Upload and MeshCollider index the lists without further checks and rely on this passing. A mesh
// with no vertices and no indices is valid.
bool Mesh::Validate() const {
  size_t n = positions.size();
  if ((!normals.empty() && normals.size() != n) || (!uvs.empty() && uvs.size() != n) ||
      (!colors.empty() && colors.size() != n) || indices.size() % 3 != 0) {
    Log::Error("mesh lists disagree in length");
    return false;
  }
  for (auto i : indices)
    if (i >= n) {
      Log::Error("mesh index " + std::to_string(i) + " beyond " + std::to_string(n) + " vertices");
      return false;
    }
  return true;
}

// normals must already be at least as long as positions, because it is indexed unchecked; values
// in it are added to, not replaced. The cross product's length is twice the triangle's area, which
// gives larger triangles their greater weight.
void Mesh::AddTriangleNormals(const std::vector<Vector3>& positions, const std::vector<std::uint32_t>& triangles,
                              std::vector<Vector3>& normals) {
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    auto a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
    if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
    Vector3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
}

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), Vector3(0));
  AddTriangleNormals(positions, indices, normals);
  // A vertex that no triangle uses, or whose sum is no longer than 1e-5, ends with a zero normal.
  for (auto& n : normals) n = Vectors::Normalized(n);
  _dirty = true;
}

Bounds Mesh::bounds() const {
  if (positions.empty()) return {};
  // Starting from the first point rather than zero keeps the origin out of the box unless the mesh
  // reaches it. Vertices that no triangle uses count too.
  Vector3 lo = positions[0], hi = positions[0];
  for (auto& p : positions) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

std::shared_ptr<Mesh> Mesh::Cube() {
  auto m = std::make_shared<Mesh>();
  AddFace(*m, {0, 0, 1}, {0, 1, 0});
  AddFace(*m, {0, 0, -1}, {0, 1, 0});
  AddFace(*m, {1, 0, 0}, {0, 1, 0});
  AddFace(*m, {-1, 0, 0}, {0, 1, 0});
  AddFace(*m, {0, 1, 0}, {0, 0, -1});
  AddFace(*m, {0, -1, 0}, {0, 0, 1});
  return m;
}

std::shared_ptr<Mesh> Mesh::Quad() {
  auto m = std::make_shared<Mesh>();
  AddFace(*m, {0, 0, -1}, {0, 1, 0});
  // AddFace places the face at z = -0.5; this moves it onto the x-y plane through the origin.
  for (auto& p : m->positions) p.z = 0;
  return m;
}

std::shared_ptr<Mesh> Mesh::Plane() {
  auto m = std::make_shared<Mesh>();
  AddFace(*m, {0, 1, 0}, {0, 0, 1});
  for (auto& p : m->positions) p = Vector3(p.x * 10, 0, p.z * 10);
  return m;
}

// Rows run from the bottom pole (v = 0) to the top. The default 24 segments give 12 rings, so 13
// rows of 25 vertices, 325 in all.
std::shared_ptr<Mesh> Mesh::Sphere(int segments) {
  segments = std::clamp(segments, 4, 128);
  auto m = std::make_shared<Mesh>();
  int rings = segments / 2;
  for (int r = 0; r <= rings; ++r) {
    float v = static_cast<float>(r) / rings, theta = v * 3.14159265f;
    // The extra column at u = 1 repeats the positions of u = 0, so the last strip's texture runs
    // on to 1 instead of back to 0.
    for (int s = 0; s <= segments; ++s) {
      float u = static_cast<float>(s) / segments, phi = u * 6.2831853f;
      Vector3 n(std::sin(theta) * std::sin(phi), -std::cos(theta), std::sin(theta) * std::cos(phi));
      m->positions.push_back(n * 0.5f);
      m->normals.push_back(n);
      m->uvs.push_back({u, v});
    }
  }
  auto row = static_cast<std::uint32_t>(segments + 1);
  for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r)
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      // a is on the lower row and b directly above it. With 24 segments, r = 1 and s = 2 give a =
      // 27 and b = 52, so the triangles are 27, 53, 28 and 27, 52, 53.
      std::uint32_t a = r * row + s, b = a + row;
      for (std::uint32_t i : {a, b + 1, a + 1, a, b, b + 1}) m->indices.push_back(i);
    }
  return m;
}

std::shared_ptr<Mesh> Mesh::Primitive(const std::string& name) {
  if (name == "Cube") return Cube();
  if (name == "Quad") return Quad();
  if (name == "Sphere") return Sphere();
  if (name == "Plane") return Plane();
  return nullptr;
}

void Mesh::Upload() {
  _valid = Validate();
  // A rejected mesh does not clear _dirty, so the next Draw checks it again and picks up corrected
  // lists without another MarkChanged.
  if (!_valid) return;
  std::vector<float> data;
  data.reserve(positions.size() * kFloatsPerVertex);
  for (size_t i = 0; i < positions.size(); ++i) {
    Vector3 n = normals.empty() ? Vector3(0, 1, 0) : normals[i];
    Vector2 uv = uvs.empty() ? Vector2(0) : uvs[i];
    Color c = colors.empty() ? Color::White() : colors[i];
    float v[kFloatsPerVertex] = {positions[i].x, positions[i].y, positions[i].z, n.x, n.y, n.z, uv.x, uv.y,
                                 c.r, c.g, c.b, c.a};
    data.insert(data.end(), v, v + kFloatsPerVertex);
  }
  _buffers.Fill(data, kFloatsPerVertex, indices,
                {{Shader::Position, 3, 0}, {Shader::Normal, 3, 3}, {Shader::TexCoord, 2, 6}, {Shader::VertexColor, 4, 8}});
  _dirty = false;
}

void Mesh::Draw() {
  if (!GraphicsContext::current()) return;
  if (_dirty || !_buffers.current()) Upload();
  if (!_valid) return;
  _buffers.DrawTriangles(0, static_cast<std::uint32_t>(indices.size()));
}

}  // namespace platform
