/*
 * Collects sampled surfaces as vertices and triangles per material slot and turns them into glTF
 * primitives. Loft, Cap and Quad append through Add and Triangle, which settles the winding from
 * the outward vectors; Primitives later derives the normals from that winding. Indices count
 * within one slot, so vertices are only ever appended. Normals are smoothed only where triangles
 * share an index, so vertices repeated at the same place leave a crease.
 */
#include "MeshBuilder.h"

#include <algorithm>

namespace bodygen {

// At either end, or when both bones are the same, a single bone is returned, so no bone is named
// twice. A t of 0.25 gives a 0.75 and b 0.25.
Influence Influence::Blend(int a, int b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (a == b || t <= 0) return One(a);
  if (t >= 1) return One(b);
  return {{a, b, 0, 0}, {1 - t, t, 0, 0}};
}

// Merges up to eight influences by bone, keeps the four heaviest and scales them back to a sum of
// 1.
Influence Influence::Mix(const Influence& a, const Influence& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  std::array<std::pair<int, float>, 8> all{};
  int n = 0;
  auto put = [&](int bone, float w) {
    // Unused entries name bone 0 with weight 0; skipping them keeps bone 0 from taking one of the
    // four places.
    if (w <= 0) return;
    for (int i = 0; i < n; ++i)
      if (all[i].first == bone) {
        all[i].second += w;
        return;
      }
    all[n++] = {bone, w};
  };
  for (int i = 0; i < 4; ++i) put(a.bones[i], a.weights[i] * (1 - t));
  for (int i = 0; i < 4; ++i) put(b.bones[i], b.weights[i] * t);
  std::stable_sort(all.begin(), all.begin() + n, [](auto& x, auto& y) { return x.second > y.second; });
  Influence r{{0, 0, 0, 0}, {0, 0, 0, 0}};
  float sum = 0;
  // Only the kept weights are summed: five bones at 0.2 lose one, leaving 0.8, and each survivor
  // becomes 0.25.
  for (int i = 0; i < std::min(n, 4); ++i) sum += all[i].second;
  for (int i = 0; i < std::min(n, 4); ++i) {
    r.bones[i] = all[i].first;
    r.weights[i] = all[i].second / sum;
  }
  return r;
}

std::uint32_t MeshBuilder::Add(int slot, const Sample& s) {
  auto& part = _parts[slot];
  part.vertices.push_back(s);
  return static_cast<std::uint32_t>(part.vertices.size() - 1);
}

void MeshBuilder::Triangle(int slot, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  auto& part = _parts[slot];
  const Sample &sa = part.vertices[a], &sb = part.vertices[b], &sc = part.vertices[c];
  Vector3 n = glm::cross(sb.position - sa.position, sc.position - sa.position);
  // Drops slivers, such as those where a ring shrinks to a point. Their vertices stay, so indices
  // already handed out remain valid.
  if (glm::dot(n, n) < 1e-16f) return;
  Vector3 out = sa.outward + sb.outward + sc.outward;
  // Faces wind anticlockwise as a viewer outside sees them on screen.
  if (glm::dot(n, out) > 0) std::swap(b, c);
  part.indices.insert(part.indices.end(), {a, b, c});
}

void MeshBuilder::Quad(int slot, const Sample& a, const Sample& b, const Sample& c, const Sample& d) {
  auto ia = Add(slot, a), ib = Add(slot, b), ic = Add(slot, c), id = Add(slot, d);
  Triangle(slot, ia, ib, ic);
  Triangle(slot, ia, ic, id);
}

// The column at around = 1 is sampled again rather than reusing the first, so texture coordinates
// can run to their end at the seam. Both counts divide, so they must be at least 1.
void MeshBuilder::Loft(int slot, int rings, int segments, const Surface& surface) {
  std::uint32_t base = static_cast<std::uint32_t>(_parts[slot].vertices.size());
  int columns = segments + 1;
  for (int r = 0; r <= rings; ++r)
    for (int s = 0; s <= segments; ++s)
      Add(slot, surface(static_cast<float>(r) / rings, static_cast<float>(s) / segments));
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      // With 8 segments there are 9 columns: for base 0, r = 1, s = 2 the corners are 11, 12, 21
      // and 20.
      std::uint32_t a = base + r * columns + s, b = a + 1, c = a + columns + 1, d = a + columns;
      Triangle(slot, a, b, c);
      Triangle(slot, a, c, d);
    }
}

void MeshBuilder::Cap(int slot, int segments, float along, const Surface& surface, Vector3 tip, Vector2 tipUv) {
  Sample centre = surface(along, 0);
  centre.position = tip;
  centre.uv = tipUv;
  auto c = Add(slot, centre);
  std::uint32_t first = static_cast<std::uint32_t>(_parts[slot].vertices.size());
  for (int s = 0; s <= segments; ++s) Add(slot, surface(along, static_cast<float>(s) / segments));
  for (int s = 0; s < segments; ++s) {
    auto& part = _parts[slot];
    // The rim's own outward vectors point sideways, so the whole fan takes the direction from the
    // rim's middle to the tip. The tip must stand off the rim's plane for this to pick a side.
    part.vertices[c].outward =
        tip - (part.vertices[first].position + part.vertices[first + segments / 2].position) * 0.5f;
    Sample& a = part.vertices[first + s];
    Sample& b = part.vertices[first + s + 1];
    a.outward = b.outward = part.vertices[c].outward;
    Triangle(slot, c, first + s, first + s + 1);
  }
}

std::vector<GltfDocument::Primitive> MeshBuilder::Primitives(const std::vector<int>& order,
                                                             const std::vector<int>& materials, bool skinned) const {
  std::vector<GltfDocument::Primitive> out;
  for (size_t i = 0; i < order.size(); ++i) {
    const Part& part = _parts[order[i]];
    GltfDocument::Primitive p;
    p.material = materials[i];
    std::vector<Vector3> normals(part.vertices.size(), Vector3(0));
    for (size_t t = 0; t + 2 < part.indices.size(); t += 3) {
      const Vector3 &a = part.vertices[part.indices[t]].position, &b = part.vertices[part.indices[t + 1]].position,
                    &c = part.vertices[part.indices[t + 2]].position;
      // Triangle stores faces with their cross product pointing inwards, hence the minus. Leaving
      // it unnormalised gives larger faces more say in the average.
      Vector3 n = -glm::cross(b - a, c - a);
      for (int k = 0; k < 3; ++k) normals[part.indices[t + k]] += n;
    }
    for (size_t v = 0; v < part.vertices.size(); ++v) {
      const Sample& s = part.vertices[v];
      p.positions.push_back(s.position);
      float len = glm::length(normals[v]);
      // A vertex without a usable face normal falls back to its outward vector; the tiny y keeps a
      // zero vector from being normalised.
      p.normals.push_back(len > 1e-12f ? normals[v] / len : glm::normalize(s.outward + Vector3(0, 1e-6f, 0)));
      p.uvs.push_back(s.uv);
      if (skinned) {
        // Bone numbers are narrowed to eight bits, so they must stay below 256.
        p.joints.push_back(
            {static_cast<std::uint8_t>(s.influence.bones[0]), static_cast<std::uint8_t>(s.influence.bones[1]),
             static_cast<std::uint8_t>(s.influence.bones[2]), static_cast<std::uint8_t>(s.influence.bones[3])});
        p.weights.push_back(s.influence.weights);
      }
    }
    p.indices = part.indices;
    out.push_back(std::move(p));
  }
  return out;
}

size_t MeshBuilder::VertexCount() const {
  size_t n = 0;
  for (const auto& p : _parts) n += p.vertices.size();
  return n;
}

}  // namespace bodygen
