/*
 * Gives one set of calls over either a skinned renderer or a group of rigid ones. On picks the
 * kind once, and the other methods ask the skinned reference first and turn to the rigid list
 * after it. A slot indexes the skinned renderer's materials or the rigid renderers themselves. The
 * references are weak, so they are checked for null at each use, while the part's own material
 * copies are kept in _own and reused by material.
 */
#include "footballers/PlayerRenderer.h"

#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/SceneObject.h"
#include "platform/SkinnedMeshRenderer.h"

using namespace platform;

PlayerRenderer PlayerRenderer::On(SceneObject* object) {
  PlayerRenderer part;
  if (!object) return part;
  // A skinned renderer ends the search, so a part built here holds one kind, never both.
  if (auto* s = object->GetComponent<SkinnedMeshRenderer>()) {
    part._skinned = s;
    return part;
  }
  // Slot numbers follow the order in which GetComponents returns the renderers.
  for (MeshRenderer* m : object->GetComponents<MeshRenderer>()) part._meshes.emplace_back(m);
  return part;
}

MeshRenderer* PlayerRenderer::meshRenderer(int slot) const {
  return slot >= 0 && slot < static_cast<int>(_meshes.size()) ? _meshes[static_cast<size_t>(slot)].get() : nullptr;
}

SceneObject* PlayerRenderer::object() const {
  if (SkinnedMeshRenderer* s = _skinned.get()) return &s->object();
  if (MeshRenderer* m = meshRenderer()) return &m->object();
  return nullptr;
}

Transform* PlayerRenderer::transform() const {
  SceneObject* o = object();
  return o ? &o->transform() : nullptr;
}

void PlayerRenderer::Reset() { *this = PlayerRenderer(); }

bool PlayerRenderer::enabled() const {
  if (SkinnedMeshRenderer* s = _skinned.get()) return s->enabled();
  MeshRenderer* m = meshRenderer();
  return m && m->enabled();
}

void PlayerRenderer::SetEnabled(bool enabled) {
  if (SkinnedMeshRenderer* s = _skinned.get()) s->SetEnabled(enabled);
  for (auto& m : _meshes)
    if (m) m->SetEnabled(enabled);
}

int PlayerRenderer::materialCount() const {
  if (SkinnedMeshRenderer* s = _skinned.get()) return static_cast<int>(s->materials.size());
  // A rigid part whose first renderer is gone counts as having no slots, even if later ones
  // remain.
  return meshRenderer() ? static_cast<int>(_meshes.size()) : 0;
}

std::shared_ptr<Material> PlayerRenderer::sharedMaterial(int slot) const {
  if (slot < 0 || slot >= materialCount()) return nullptr;
  if (SkinnedMeshRenderer* s = _skinned.get()) return s->materials[static_cast<size_t>(slot)];
  MeshRenderer* m = meshRenderer(slot);
  return m ? m->material : nullptr;
}

std::vector<std::shared_ptr<Material>> PlayerRenderer::sharedMaterials() const {
  std::vector<std::shared_ptr<Material>> out;
  for (int i = 0; i < materialCount(); ++i) out.push_back(sharedMaterial(i));
  return out;
}

void PlayerRenderer::SetSharedMaterial(int slot, std::shared_ptr<Material> material) {
  if (slot < 0 || slot >= materialCount()) return;
  if (SkinnedMeshRenderer* s = _skinned.get())
    s->materials[static_cast<size_t>(slot)] = std::move(material);
  else if (MeshRenderer* m = meshRenderer(slot))
    m->material = std::move(material);
}

void PlayerRenderer::SetSharedMaterials(const std::vector<std::shared_ptr<Material>>& materials) {
  // Extra materials are ignored, and with too few the remaining slots keep theirs: 3 materials on
  // 2 slots set 2.
  int n = std::min(materialCount(), static_cast<int>(materials.size()));
  for (int i = 0; i < n; ++i) SetSharedMaterial(i, materials[static_cast<size_t>(i)]);
}

Material* PlayerRenderer::material(int slot) {
  if (slot < 0 || slot >= materialCount()) return nullptr;
  std::shared_ptr<Material> current = sharedMaterial(slot);
  if (_own.size() < static_cast<size_t>(materialCount())) _own.resize(static_cast<size_t>(materialCount()));
  std::shared_ptr<Material>& own = _own[static_cast<size_t>(slot)];
  // The slot still holds the copy made earlier, so changes already made to it stay.
  if (own && current == own) return own.get();
  // An existing copy is overwritten in place, not replaced, so pointers returned earlier still
  // refer to the slot's material. Changes made to it are lost when another material was put in the
  // slot; a slot that was emptied gets the copy back as it was.
  if (!own)
    own = current ? std::make_shared<Material>(*current) : std::make_shared<Material>();
  else if (current)
    *own = *current;
  SetSharedMaterial(slot, own);
  return own.get();
}

bool PlayerRenderer::castShadows() const {
  if (SkinnedMeshRenderer* s = _skinned.get()) return s->castShadows;
  MeshRenderer* m = meshRenderer();
  return m && m->castShadows;
}

bool PlayerRenderer::receiveShadows() const {
  if (SkinnedMeshRenderer* s = _skinned.get()) return s->receiveShadows;
  MeshRenderer* m = meshRenderer();
  return m && m->receiveShadows;
}

void PlayerRenderer::SetShadows(bool cast, bool receive) {
  if (SkinnedMeshRenderer* s = _skinned.get()) {
    s->castShadows = cast;
    s->receiveShadows = receive;
  }
  for (auto& weak : _meshes)
    if (MeshRenderer* m = weak.get()) {
      m->castShadows = cast;
      m->receiveShadows = receive;
    }
}

Bounds PlayerRenderer::bounds() const {
  if (SkinnedMeshRenderer* s = _skinned.get()) return s->bounds();
  Bounds out;
  bool any = false;
  for (auto& weak : _meshes) {
    MeshRenderer* m = weak.get();
    if (!m || !m->mesh) continue;
    Bounds b = m->bounds();
    // The first box replaces the default one, which would otherwise be counted in the result.
    if (!any) out = b;
    out.Encapsulate(b.min());
    out.Encapsulate(b.max());
    any = true;
  }
  return out;
}
