#pragma once
#include <string>
#include <vector>

#include "Canvas.h"
#include "MeshBuilder.h"

namespace stadiumgen {

struct GltfMaterial {
  std::string name;
  Rgba color{1, 1, 1, 1};
  // A PNG file embedded in the model; its content path names the image (as the game names the
  // textures it loads), so that the game can tell it from the other designs.
  std::string texture;
  std::string textureName;
};

struct GltfPrimitive {
  MeshData mesh;
  int material = 0;
};

struct GltfNode {
  std::string name;
  Vector3 translation{0};
  platform::Quaternion rotation{1, 0, 0, 0};
  std::vector<GltfPrimitive> primitives;
  std::vector<int> children;
};

// One animated property of a node: "translation" and "scale" take 3 values a key, "rotation"
// 4 (x, y, z, w); keys are linear.
struct GltfChannel {
  int node = 0;
  std::string path;
  std::vector<float> times;
  std::vector<float> values;
};

struct GltfAnimation {
  std::string name;
  bool loop = false;
  std::vector<GltfChannel> channels;
};

// A glTF 2.0 model built in code and written as one binary file.
class GltfFile {
 public:
  int AddMaterial(GltfMaterial m);
  void AddAnimation(GltfAnimation a) { _animations.push_back(std::move(a)); }
  // A node at the top of the scene (parent -1) or under another node; returns its index.
  int AddNode(GltfNode node, int parent = -1);
  GltfNode& node(int index) { return _nodes[index]; }
  bool Write(const std::string& path) const;

 private:
  std::vector<GltfMaterial> _materials;
  std::vector<GltfNode> _nodes;
  std::vector<GltfAnimation> _animations;
  std::vector<int> _roots;
};

}  // namespace stadiumgen
