/*
 * Keeps the shape of an object's capsule so that the collider can be created and destroyed on
 * demand. Initialize copies the authored shape and has to run before CreateCollider, which builds
 * a capsule from the copy.
 */
#include "footballers/ColliderInfo.h"

#include "match/CollisionLayer.h"
#include "platform/CapsuleCollider.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

using platform::CapsuleCollider;

bool ColliderInfo::Initialize() {
  if (!obj) return false;
  // Without an authored capsule the fields keep the values they already have.
  if (const CapsuleCollider* authored = obj->GetComponent<CapsuleCollider>()) {
    center = authored->center();
    radius = authored->radius();
    height = authored->height();
    direction = authored->direction();
  }
  obj->SetLayer(static_cast<int>(CollisionLayer::Bone));
  return true;
}

CapsuleCollider* ColliderInfo::CreateCollider() {
  if (!obj) return nullptr;
  auto& capsule = obj->AddComponent<CapsuleCollider>();
  capsule.SetCenter(center);
  capsule.SetRadius(radius);
  capsule.SetHeight(height);
  capsule.SetDirection(direction);
  return &capsule;
}

void ColliderInfo::DestroyCollider() {
  // With no current engine there is nothing to carry out the removal, so the call does nothing.
  if (!obj || !platform::Engine::current) return;
  if (CapsuleCollider* capsule = obj->GetComponent<CapsuleCollider>()) platform::Engine::current->Destroy(*capsule);
}
