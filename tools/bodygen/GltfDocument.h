#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "platform/Math.h"

namespace bodygen {

using platform::Color;
using platform::Matrix4;
using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;
using platform::Vector4;

// A glTF 2.0 document built in memory and written as one binary .glb file: nodes, meshes with
// one primitive per material slot, skins, materials and animations. The same input always gives
// the same bytes.
class GltfDocument {
 public:
  struct Primitive {
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    std::vector<std::array<std::uint8_t, 4>> joints;  // empty for a rigid mesh
    std::vector<Vector4> weights;
    std::vector<std::uint32_t> indices;
    int material = -1;
  };
  struct Channel {
    int node = 0;
    std::string path;           // "translation", "rotation" or "scale"
    std::vector<float> values;  // 3 or 4 per time
  };

  int AddNode(const std::string& name, int parent, Vector3 translation = Vector3(0),
              Quaternion rotation = Quaternion(1, 0, 0, 0), Vector3 scale = Vector3(1));
  void SetMesh(int node, int mesh, int skin = -1);
  void SetNodeExtras(int node, const platform::Json& extras);
  int AddMaterial(const std::string& name, Color baseColor);
  int AddMesh(const std::string& name, const std::vector<Primitive>& primitives, const platform::Json& extras = {});
  int AddSkin(const std::string& name, const std::vector<int>& joints, const std::vector<Matrix4>& inverseBind,
              int skeleton);
  void AddAnimation(const std::string& name, const std::vector<float>& times, const std::vector<Channel>& channels,
                    const platform::Json& extras = {});
  void SetSceneExtras(const platform::Json& extras) { _sceneExtras = extras; }

  std::vector<std::uint8_t> Glb() const;

 private:
  int View(const void* data, size_t bytes, int target);
  int Accessor(int view, int componentType, size_t count, const char* type, bool normalized = false);
  int FloatAccessor(const std::vector<float>& values, int components, int target, bool bounds);

  platform::Json _nodes = platform::Json::array(), _meshes = platform::Json::array();
  platform::Json _materials = platform::Json::array(), _skins = platform::Json::array();
  platform::Json _animations = platform::Json::array(), _accessors = platform::Json::array();
  platform::Json _views = platform::Json::array(), _sceneExtras;
  std::vector<int> _roots;
  std::vector<std::uint8_t> _bin;
};

}  // namespace bodygen
