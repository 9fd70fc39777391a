/*
 * Acts in OnCreate on two flags read from content: destroyObject takes the whole object, otherwise
 * destroyMesh may take the mesh renderer before the component removes itself.
 */
#include "foundation/util/Destroyer.h"

#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/MeshRenderer.h"

using platform::Engine;

void Destroyer::DestroyMesh(const std::vector<platform::SceneObject*>& objects) {
  if (!Engine::current) return;
  for (platform::SceneObject* o : objects)
    if (o)
      if (auto* renderer = o->GetComponent<platform::MeshRenderer>()) Engine::current->Destroy(*renderer);
}

void Destroyer::DestroyMesh(const std::vector<platform::Component*>& components) {
  // Null components are dropped here and null objects in the overload, so callers may pass lists
  // with gaps.
  std::vector<platform::SceneObject*> objects;
  objects.reserve(components.size());
  for (platform::Component* c : components)
    if (c) objects.push_back(&c->object());
  DestroyMesh(objects);
}

void Destroyer::Read(const platform::ContentReader& r) {
  r.Get("destroyObject", destroyObject);
  r.Get("destroyMesh", destroyMesh);
}

void Destroyer::OnCreate() {
  if (!Engine::current) return;
  if (destroyObject) {
    Engine::current->Destroy(object());
    // Returning here means destroyMesh has no effect when both flags are set.
    return;
  }
  if (destroyMesh) DestroyMesh(std::vector<platform::Component*>{this});
  Engine::current->Destroy(*this);
}
