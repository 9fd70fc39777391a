/*
 * Hands its object, or each renderer found below it, to CullingManager once at start. The
 * component is then destroyed, since the registry keeps what it needs.
 */
#include "match/stadium/RendererCulling.h"

#include "match/stadium/CullingManager.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"

void RendererCulling::Read(const platform::ContentReader& r) {
  r.Get("isStatic", isStatic);
  r.Get("applyChilds", applyChilds);
}

void RendererCulling::OnStart() {
  if (applyChilds) {
    std::vector<platform::Component*> renderers;
    CullingManager::FindRenderers(object(), renderers);
    for (platform::Component* r : renderers) CullingManager::AddObject(isStatic, r->object());
  } else {
    CullingManager::AddObject(isStatic, object());
  }
  platform::Engine::current->Destroy(*this);
}
