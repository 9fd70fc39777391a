#pragma once
#include "platform/Math.h"

namespace platform {
class CapsuleCollider;
class ContentReader;
class SceneObject;
}  // namespace platform

// One body-part capsule authored on a bone. The capsule's values are read once so that it can
// be destroyed and made again when the footballer's role changes.
class ColliderInfo {
 public:
  platform::SceneObject* obj = nullptr;
  platform::Vector3 center{0};
  float radius = 0;
  float height = 0;
  int direction = 1;

  // Reads the capsule authored on obj and puts obj on the bone layer. False without either.
  bool Initialize();
  // A capsule with the saved values on obj; null without obj.
  platform::CapsuleCollider* CreateCollider();
  // Removes the capsule from obj, if there is one.
  void DestroyCollider();
};
