/*
 * Keeps the physics settings in one static record and passes queries on to the current engine's
 * shared world. The collision matrix is an array of one bit mask per layer, and its version number
 * moves with each write so that a reader can tell its copy is stale.
 */
#include "platform/Physics.h"

#include "platform/Engine.h"
#include "platform/PhysicsWorld.h"

namespace platform {

Physics::Settings Physics::_settings;

void Physics::ResetSettings() {
  // The version survives the reset and moves on: from 7 it becomes 8, not 0, so a world that
  // remembers 7 still sees a change.
  unsigned version = _settings.matrixVersion;
  _settings = Settings{};
  _settings.matrixVersion = version + 1;
}

void Physics::SetLayersCollide(int layerA, int layerB, bool collide) {
  int a = ClampLayer(layerA), b = ClampLayer(layerB);
  if (!collide) {
    // Both rows are written to keep the matrix symmetric, which lets LayersCollide look at just
    // one of them.
    _settings.masks[a] &= ~(1 << b);
    _settings.masks[b] &= ~(1 << a);
  } else {
    _settings.masks[a] |= 1 << b;
    _settings.masks[b] |= 1 << a;
  }
  ++_settings.matrixVersion;
}

bool Physics::LayersCollide(int layerA, int layerB) {
  return (_settings.masks[ClampLayer(layerA)] & (1 << ClampLayer(layerB))) != 0;
}

int Physics::LayerCollisionMask(int layer) { return _settings.masks[ClampLayer(layer)]; }

PhysicsWorld* Physics::sharedWorld() {
  return Engine::current ? &PhysicsWorld::Shared(*Engine::current) : nullptr;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool hitTriggers) {
  PhysicsWorld* w = sharedWorld();
  return w && w->Raycast(ray, hit, maxDistance, layerMask, hitTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers) {
  PhysicsWorld* w = sharedWorld();
  return w ? w->RaycastAll(ray, maxDistance, layerMask, hitTriggers) : std::vector<RaycastHit>{};
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask, bool hitTriggers) {
  PhysicsWorld* w = sharedWorld();
  return w ? w->OverlapSphere(center, radius, layerMask, hitTriggers) : std::vector<Collider*>{};
}

}  // namespace platform
