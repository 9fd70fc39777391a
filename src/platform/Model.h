#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AnimationClip.h"
#include "platform/BonePose.h"
#include "platform/Material.h"
#include "platform/Mesh.h"
#include "platform/SkinnedMesh.h"

namespace platform {

class SceneObject;
class Transform;

// A loaded glTF 2.0 model: its node tree with meshes (static or skinned, a material per
// primitive), its materials and its animation clips. Instances are scene objects built from the
// tree; their meshes and materials are the model's, shared.
//
// Clips read two optional entries of an animation's "extras": "loop" (bool) and "events", a list
// of { "time": seconds, "name": "...", "int": 0, "float": 0, "string": "" }.
class Model {
 public:
  // A primitive of a static mesh node.
  struct Part {
    std::shared_ptr<Mesh> mesh;
    int material = -1;  // -1: the default material
  };
  struct Node {
    std::string name;
    int parent = -1;
    std::vector<int> children;
    BonePose pose;
    std::vector<Part> parts;                    // a static mesh: one renderer per primitive
    std::shared_ptr<SkinnedMesh> skinnedMesh;  // a skinned mesh: one renderer, a slot per primitive
    std::vector<int> slotMaterials;
    std::vector<int> joints;  // nodes that move the skinned mesh, one per bind pose
    int skeleton = -1;
  };

  // A content file ("models/ball.glb", ".gltf" with its buffers beside it), shared by every
  // caller; null with a logged reason when missing or damaged.
  static std::shared_ptr<Model> Load(const std::string& relative);
  // A clip by reference: "file.glb#Clip", or "Clip" of defaultFile. Null (logged) when missing.
  static std::shared_ptr<AnimationClip> LoadClip(const std::string& reference, const std::string& defaultFile = "");
  // The model file a clip reference names: the part before "#", else defaultFile.
  static std::string ClipFile(const std::string& reference, const std::string& defaultFile = "");
  // glTF or GLB bytes; external buffers and images are content files under folder. Null with a
  // logged reason when damaged.
  static std::shared_ptr<Model> FromBytes(const std::vector<std::uint8_t>& bytes, const std::string& what,
                                          const std::string& folder = "");

  const std::string& name() const { return _name; }
  const std::vector<Node>& nodes() const { return _nodes; }
  const std::vector<int>& roots() const { return _roots; }
  const std::vector<std::shared_ptr<Material>>& materials() const { return _materials; }
  const std::vector<std::shared_ptr<AnimationClip>>& clips() const { return _clips; }
  std::shared_ptr<AnimationClip> FindClip(std::string_view name) const;

  // A detached object named after the model holding the node tree; its components run once it
  // is placed in a scene.
  std::unique_ptr<SceneObject> CreateObject() const;
  // CreateObject placed under parent (nullptr: the active scene); its hooks run at once.
  SceneObject* Instantiate(Transform* parent = nullptr) const;
  // Builds the node tree as children of parent.
  void BuildInto(SceneObject& parent) const;

 private:
  friend class GltfReader;

  std::unique_ptr<SceneObject> BuildNode(int index, std::vector<SceneObject*>& made) const;
  void AddRenderers(int index, const std::vector<SceneObject*>& made) const;
  std::shared_ptr<Material> MaterialAt(int index) const;

  std::string _name;
  std::vector<Node> _nodes;
  std::vector<int> _roots;
  std::vector<std::shared_ptr<Material>> _materials;
  std::vector<std::shared_ptr<AnimationClip>> _clips;
  std::shared_ptr<Material> _defaultMaterial;
};

}  // namespace platform
