#pragma once
#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/Weak.h"

namespace platform {
class Material;
class MeshRenderer;
class SceneObject;
class SkinnedMeshRenderer;
class Texture;
class Transform;
}  // namespace platform

// One visible part of a player model, whichever kind of renderer draws it (a skinned body or
// kit item, a rigid head or wristband): its object, its material slots and its shadow flags.
// A skinned part has a slot per submesh; a rigid part a slot per renderer on its object (one
// per primitive of its mesh). The slot materials may be shared with other models;
// material(slot) gives this part its own copy to change.
class PlayerRenderer {
 public:
  PlayerRenderer() = default;
  // The renderer on object (a skinned one first); an empty part when there is none.
  static PlayerRenderer On(platform::SceneObject* object);

  explicit operator bool() const { return object() != nullptr; }
  platform::SceneObject* object() const;
  platform::Transform* transform() const;
  platform::MeshRenderer* meshRenderer(int slot = 0) const;
  platform::SkinnedMeshRenderer* skinnedRenderer() const { return _skinned.get(); }
  void Reset();

  bool enabled() const;
  void SetEnabled(bool enabled);

  int materialCount() const;
  // Null for a slot the part does not have.
  std::shared_ptr<platform::Material> sharedMaterial(int slot = 0) const;
  std::vector<std::shared_ptr<platform::Material>> sharedMaterials() const;
  // A slot the part does not have is left alone.
  void SetSharedMaterial(int slot, std::shared_ptr<platform::Material> material);
  void SetSharedMaterials(const std::vector<std::shared_ptr<platform::Material>>& materials);
  // The part's own copy of the slot's material (made, or refreshed from what the slot holds
  // when something else was put there); null for a slot the part does not have.
  platform::Material* material(int slot = 0);

  bool castShadows() const;
  bool receiveShadows() const;
  void SetShadows(bool cast, bool receive);

  // The world box of what the part draws (its pose for a skinned part).
  platform::Bounds bounds() const;

 private:
  std::vector<platform::Weak<platform::MeshRenderer>> _meshes;
  platform::Weak<platform::SkinnedMeshRenderer> _skinned;
  std::vector<std::shared_ptr<platform::Material>> _own;  // per slot, once made
};
