/*
 * Switches a group of renderers by testing one box against the culling view volume. OnCreate
 * gathers the renderers below the listed objects, OnStart measures the box, and OnFrame applies
 * one shared result to them all.
 */
#include "match/stadium/CullingBox.h"

#include <optional>

#include "foundation/util/Destroyer.h"
#include "match/stadium/CullingManager.h"
#include "platform/ContentReader.h"
#include "platform/Frustum.h"
#include "platform/MeshRenderer.h"

void CullingBox::Read(const platform::ContentReader& r) {
  std::vector<std::string> paths;
  r.Get("objects", paths);
  objects.clear();
  for (auto& p : paths)
    if (platform::SceneObject* o = r.Resolve(p)) objects.push_back(o);
}

void CullingBox::OnCreate() {
  renderers.clear();
  for (platform::SceneObject* o : objects) {
    std::vector<platform::Component*> found;
    CullingManager::FindRenderers(*o, found);
    // Authoring-only parts are about to go; controlling them would touch destroyed renderers.
    for (platform::Component* r : found)
      if (!r->GetComponent<Destroyer>()) renderers.emplace_back(r);
  }
}

void CullingBox::OnStart() {
  // The bounds must be copied before the mesh is destroyed below. They are taken once, so the
  // volume does not follow later movement.
  if (auto* own = GetComponent<platform::MeshRenderer>()) _bounds = own->bounds();
  Destroyer::DestroyMesh(std::vector<platform::Component*>{this});
}

void CullingBox::OnFrame() {
  std::optional<platform::Frustum> frustum = CullingManager::CullingFrustum();
  bool visible = !frustum || frustum->Intersects(_bounds);
  // Renderers destroyed since OnCreate come back null from their weak references and are passed
  // over.
  for (auto& r : renderers)
    if (platform::Component* c = r.get()) c->SetEnabled(visible);
}
