/*
 * Checks, tidies and uploads a mesh whose vertices follow up to four bones each, then draws it one
 * submesh at a time. Edits to the lists set _dirty through NormalizeWeights and
 * RecalculateNormals, and the next Draw calls Upload, which validates before packing one
 * interleaved vertex buffer and one index buffer. The box methods work from the lists alone and
 * need no graphics.
 */
#include "platform/SkinnedMesh.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/GraphicsContext.h"
#include "platform/Log.h"
#include "platform/Mesh.h"
#include "platform/Shader.h"

namespace platform {

namespace {
// Position 3, normal 3, texture coordinate 2, colour 4, bone indices 4 and weights 4; the offsets
// given to Fill in Upload must agree.
constexpr int kFloatsPerVertex = 20;
}  // namespace

SkinnedMesh::~SkinnedMesh() = default;

// Lets Upload index the lists without further checks. Normals, texture coordinates and colours may
// be empty; bone lists may not, unless there are no vertices.
bool SkinnedMesh::Validate() const {
  size_t n = positions.size();
  if ((!normals.empty() && normals.size() != n) || (!uvs.empty() && uvs.size() != n) ||
      (!colors.empty() && colors.size() != n) || boneIndices.size() != n || boneWeights.size() != n) {
    Log::Error("skinned mesh lists disagree in length");
    return false;
  }
  if (bindposes.empty() || boneCount() > kMaxBones) {
    Log::Error("skinned mesh has " + std::to_string(boneCount()) + " bones; 1 to " + std::to_string(kMaxBones) +
               " are drawn");
    return false;
  }
  // Indices with zero weight are checked as well, because the shader reads the bone rows of all
  // four.
  for (auto& b : boneIndices)
    for (int i = 0; i < 4; ++i)
      if (b[i] >= bindposes.size()) {
        Log::Error("skinned mesh vertex names bone " + std::to_string(b[i]) + " of " + std::to_string(boneCount()));
        return false;
      }
  for (auto& list : submeshes)
    if (list.size() % 3 != 0 || std::any_of(list.begin(), list.end(), [n](std::uint32_t i) { return i >= n; })) {
      Log::Error("skinned mesh submesh has a broken triangle list");
      return false;
    }
  return true;
}

// Sorts each vertex's influences heaviest first, since the shader drops the last ones when it uses
// fewer. Weights (0.1, 0.6, 0, 0.3) on bones (4, 7, 0, 2) become (0.6, 0.3, 0.1, 0) on (7, 2, 4,
// 0).
void SkinnedMesh::NormalizeWeights() {
  boneIndices.resize(positions.size(), glm::u8vec4(0));
  boneWeights.resize(positions.size(), Vector4(0));
  for (size_t v = 0; v < positions.size(); ++v) {
    int order[4] = {0, 1, 2, 3};
    Vector4& w = boneWeights[v];
    // Must precede the sort: a NaN would break its ordering.
    for (int i = 0; i < 4; ++i) w[i] = std::isfinite(w[i]) ? std::max(w[i], 0.0f) : 0.0f;
    std::stable_sort(order, order + 4, [&](int a, int b) { return w[a] > w[b]; });
    glm::u8vec4 j = boneIndices[v];
    Vector4 sorted(w[order[0]], w[order[1]], w[order[2]], w[order[3]]);
    glm::u8vec4 bones(j[order[0]], j[order[1]], j[order[2]], j[order[3]]);
    float sum = sorted.x + sorted.y + sorted.z + sorted.w;
    // A vertex without usable weight follows bone 0 entirely.
    boneWeights[v] = sum > 1e-6f ? sorted / sum : Vector4(1, 0, 0, 0);
    boneIndices[v] = sum > 1e-6f ? bones : glm::u8vec4(0);
  }
  _dirty = true;
}

void SkinnedMesh::RecalculateNormals() {
  normals.assign(positions.size(), Vector3(0));
  for (auto& list : submeshes) Mesh::AddTriangleNormals(positions, list, normals);
  for (auto& n : normals) n = Vectors::Normalized(n);
  _dirty = true;
}

void SkinnedMesh::RecalculateBoneBounds() {
  size_t bones = bindposes.size();
  // Boxes start inside out, so the first vertex sets both ends.
  std::vector<Vector3> lo(bones, Vector3(1e30f)), hi(bones, Vector3(-1e30f));
  _boneUsed.assign(bones, false);
  // Stops at the shortest list, as this may run on a mesh not yet validated.
  for (size_t v = 0; v < positions.size() && v < boneIndices.size() && v < boneWeights.size(); ++v)
    for (int i = 0; i < 4; ++i) {
      size_t b = boneIndices[v][i];
      if (boneWeights[v][i] <= 0 || b >= bones) continue;
      lo[b] = glm::min(lo[b], positions[v]);
      hi[b] = glm::max(hi[b], positions[v]);
      _boneUsed[b] = true;
    }
  // Bones that move no vertex keep a default box and are told apart by _boneUsed.
  _boneBounds.assign(bones, Bounds{});
  for (size_t b = 0; b < bones; ++b)
    if (_boneUsed[b]) _boneBounds[b] = {(lo[b] + hi[b]) * 0.5f, (hi[b] - lo[b]) * 0.5f};
}

// Covers the stored positions, before any bone moves them, and walks them all at each call.
Bounds SkinnedMesh::bounds() const {
  if (positions.empty()) return {};
  Vector3 lo = positions[0], hi = positions[0];
  for (auto& p : positions) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

void SkinnedMesh::Upload() {
  _valid = Validate();
  _dirty = false;  // a broken mesh is reported once, not every frame
  if (!_valid) return;
  std::vector<float> data;
  data.reserve(positions.size() * kFloatsPerVertex);
  for (size_t i = 0; i < positions.size(); ++i) {
    Vector3 n = normals.empty() ? Vector3(0, 1, 0) : normals[i];
    Vector2 uv = uvs.empty() ? Vector2(0) : uvs[i];
    Color c = colors.empty() ? Color::White() : colors[i];
    const glm::u8vec4& b = boneIndices[i];
    const Vector4& w = boneWeights[i];
    float v[kFloatsPerVertex] = {positions[i].x, positions[i].y, positions[i].z, n.x, n.y, n.z, uv.x, uv.y,
                                 c.r, c.g, c.b, c.a, float(b[0]), float(b[1]), float(b[2]), float(b[3]),
                                 w.x, w.y, w.z, w.w};
    data.insert(data.end(), v, v + kFloatsPerVertex);
  }
  std::vector<std::uint32_t> indices;
  _submeshStart.clear();
  for (auto& list : submeshes) {
    _submeshStart.push_back(static_cast<std::uint32_t>(indices.size()));
    indices.insert(indices.end(), list.begin(), list.end());
  }
  // A closing entry gives the last submesh an end: lists of 6 and 3 indices yield 0, 6, 9, so
  // submesh 1 draws 9 - 6 = 3.
  _submeshStart.push_back(static_cast<std::uint32_t>(indices.size()));
  _buffers.Fill(data, kFloatsPerVertex, indices,
                {{Shader::Position, 3, 0},
                 {Shader::Normal, 3, 3},
                 {Shader::TexCoord, 2, 6},
                 {Shader::VertexColor, 4, 8},
                 {Shader::BoneIndices, 4, 12},
                 {Shader::BoneWeights, 4, 16}});
  _dirty = false;
}

void SkinnedMesh::Draw(int submesh) {
  if (!GraphicsContext::current()) return;
  // Uploads after an edit, or when a valid mesh's buffers are no longer current. A mesh that
  // failed validation waits until it is marked dirty again.
  if (_dirty || (_valid && !_buffers.current())) Upload();
  if (!_valid || submesh < 0 || submesh + 1 >= static_cast<int>(_submeshStart.size())) return;
  _buffers.DrawTriangles(_submeshStart[submesh], _submeshStart[submesh + 1] - _submeshStart[submesh]);
}

}  // namespace platform
