#pragma once
#include <cstdint>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "platform/Math.h"
#include "platform/VertexArray.h"

namespace platform {

// Triangles that bones move: vertices with up to four bone influences each, one index list per
// material slot (submesh), and the inverse bind matrix of each bone. Shared by every renderer
// that shows it; the GPU copy is made when first drawn and after MarkChanged.
class SkinnedMesh {
 public:
  // Bones a mesh may have: the vertex shader holds one 3 × 4 matrix per bone as uniforms.
  static constexpr int kMaxBones = 64;

  SkinnedMesh() = default;
  ~SkinnedMesh();
  SkinnedMesh(const SkinnedMesh&) = delete;
  SkinnedMesh& operator=(const SkinnedMesh&) = delete;

  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<Color> colors;
  std::vector<glm::u8vec4> boneIndices;
  std::vector<Vector4> boneWeights;
  std::vector<std::vector<std::uint32_t>> submeshes;
  std::vector<Matrix4> bindposes;

  int boneCount() const { return static_cast<int>(bindposes.size()); }
  void MarkChanged() { _dirty = true; }
  // False (logged) when the lists disagree, an index or bone is out of range, or there are
  // more than kMaxBones bones.
  bool Validate() const;
  // Orders each vertex's influences by weight, heaviest first (so fewer-bone skinning keeps the
  // heaviest), and scales them to sum to 1; a vertex without weight follows bone 0.
  void NormalizeWeights();
  void RecalculateNormals();
  // Per bone, the box (in mesh space) of the vertices it moves; bones moving none get none.
  void RecalculateBoneBounds();
  const std::vector<Bounds>& boneBounds() const { return _boneBounds; }
  bool BoneMovesVertices(int bone) const { return bone >= 0 && bone < static_cast<int>(_boneUsed.size()) && _boneUsed[bone]; }
  Bounds bounds() const;

  // Rendering side: draws one submesh with the current program.
  void Draw(int submesh);

 private:
  void Upload();

  std::vector<Bounds> _boneBounds;
  std::vector<bool> _boneUsed;
  std::vector<std::uint32_t> _submeshStart;
  VertexArray _buffers;
  bool _dirty = true;
  bool _valid = false;
};

}  // namespace platform
