#pragma once
// tinygltf under a namespace of its own, so that these tests never clash with the one the
// platform layer builds.
#include <nlohmann/json.hpp>

#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_NO_INCLUDE_JSON
#define tinygltf bodygen_gltf
#include <tiny_gltf.h>
#undef tinygltf

#include <optional>
#include <string>
#include <vector>

namespace bodygen_test {

namespace gltf = bodygen_gltf;

// A generated .glb read back by tinygltf, with a few look-ups by name.
class GltfFile {
 public:
  static std::optional<GltfFile> Load(const std::string& path, std::string& error);

  const gltf::Model& model() const { return _model; }
  int Node(const std::string& name) const;
  int Parent(int node) const;
  std::string NodeName(int node) const { return node < 0 ? std::string() : _model.nodes[node].name; }
  const gltf::Animation* Animation(const std::string& name) const;
  // The floats of an accessor (any float type), or of an animation sampler's input or output.
  std::vector<float> Floats(int accessor) const;
  std::vector<int> Ints(int accessor) const;

 private:
  gltf::Model _model;
};

}  // namespace bodygen_test
