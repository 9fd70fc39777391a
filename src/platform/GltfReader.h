#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Model.h"

namespace tinygltf {
class Model;
}

namespace platform {

// Turns glTF 2.0 (text or binary) into a Model, checking every index and byte range it follows:
// damaged input gives a null model and one clear message, never a crash.
class GltfReader {
 public:
  // What one model may make: a few bytes can name the same data many times over.
  struct Limits {
    size_t vertices = 1u << 22;  // of every mesh together, as of one skinned mesh
    size_t values = 1u << 24;    // read from every accessor together
  };

  static std::shared_ptr<Model> Read(const std::vector<std::uint8_t>& bytes, const std::string& what,
                                     const std::string& folder);
  static std::shared_ptr<Model> Read(const std::vector<std::uint8_t>& bytes, const std::string& what,
                                     const std::string& folder, Limits limits);

 private:
  GltfReader(const tinygltf::Model& source, Model& target, std::string what, Limits limits)
      : _source(source), _target(target), _what(std::move(what)), _limits(limits) {}

  bool Fail(const std::string& message) const;
  bool ReadMaterials();
  bool ReadNodes();
  bool ReadRoots();
  bool ReadMeshes();
  bool ReadStaticMesh(int mesh, Model::Node& node);
  bool ReadSkinnedMesh(int mesh, int skin, Model::Node& node);
  bool ReadSkin(int mesh, int skin, Model::Node& node) const;
  bool ReadBindposes(int skin, SkinnedMesh& out);
  bool AppendSkinnedPrimitive(int mesh, int primitive, SkinnedMesh& out, bool& allNormals);
  bool ReadAnimations();
  bool ReadAnimation(int index);
  // "loop" and "events" of an animation's extras.
  bool ReadClipExtras(const std::string& json, AnimationClip& clip, const std::string& where) const;

  // Reads an accessor of the given type (1 scalar, 2 to 4 vectors, 16 a matrix) as floats,
  // normalised integers scaled to 0..1 (or -1..1); nothing is read past the buffer's end, and
  // an accessor with elements but no bytes behind them is damaged.
  bool ReadFloats(int accessor, int components, std::vector<float>& out, const std::string& what);
  bool ReadIndices(int accessor, size_t vertexCount, std::vector<std::uint32_t>& out);
  // A triangle primitive's positions, normals, texture coordinates, colours and triangles.
  bool ReadPrimitive(int mesh, int primitive, std::vector<Vector3>& positions, std::vector<Vector3>& normals,
                     std::vector<Vector2>& uvs, std::vector<Color>& colors, std::vector<std::uint32_t>& indices);
  // Counts values about to be read against the model's budget; false (logged) past it.
  bool Spend(size_t values);
  bool IsTriangles(int mesh, int primitive) const;
  int Attribute(int mesh, int primitive, const char* name) const;

  const tinygltf::Model& _source;
  Model& _target;
  std::string _what;
  Limits _limits;
  // Meshes are read once however many nodes show them.
  std::map<int, std::vector<Model::Part>> _staticParts;
  std::map<std::pair<int, int>, std::shared_ptr<SkinnedMesh>> _skinnedMeshes;
  // What the model has read so far: every mesh's vertices, and the values of every accessor.
  size_t _vertices = 0, _values = 0;
};

}  // namespace platform
