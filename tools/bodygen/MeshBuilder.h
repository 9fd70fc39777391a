#pragma once
#include <array>
#include <functional>
#include <vector>

#include "GltfDocument.h"

namespace bodygen {

// Up to four bones and their weights for one vertex.
struct Influence {
  std::array<int, 4> bones{0, 0, 0, 0};
  Vector4 weights{1, 0, 0, 0};
  static Influence One(int bone) { return {{bone, 0, 0, 0}, {1, 0, 0, 0}}; }
  // a with weight 1 - t, b with weight t.
  static Influence Blend(int a, int b, float t);
  static Influence Mix(const Influence& a, const Influence& b, float t);
};

// Builds the triangle lists of one mesh, one list per material slot. Surfaces are lofted from
// rings: a ring is sampled by a function from (along, around) to a point, its outward
// direction, texture coordinates and bone influences.
class MeshBuilder {
 public:
  struct Sample {
    Vector3 position;
    Vector3 outward;  // away from the surface, to orient the faces
    Vector2 uv;
    Influence influence;
  };
  using Surface = std::function<Sample(float along, float around)>;

  explicit MeshBuilder(int slots) : _slots(slots) {}

  // A grid of rings x segments quads over along 0..1 and around 0..1.
  void Loft(int slot, int rings, int segments, const Surface& surface);
  // A fan closing a loft's end (along = 0 or 1) at a point.
  void Cap(int slot, int segments, float along, const Surface& surface, Vector3 tip, Vector2 tipUv);
  void Quad(int slot, const Sample& a, const Sample& b, const Sample& c, const Sample& d);

  // The slots in the given order, normals averaged over each slot's faces.
  std::vector<GltfDocument::Primitive> Primitives(const std::vector<int>& order, const std::vector<int>& materials,
                                                  bool skinned) const;
  size_t VertexCount() const;

 private:
  struct Part {
    std::vector<Sample> vertices;
    std::vector<std::uint32_t> indices;
  };
  std::uint32_t Add(int slot, const Sample& s);
  void Triangle(int slot, std::uint32_t a, std::uint32_t b, std::uint32_t c);

  int _slots;
  std::vector<Part> _parts = std::vector<Part>(static_cast<size_t>(_slots));
};

}  // namespace bodygen
