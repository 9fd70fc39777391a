#pragma once
#include <string>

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
  std::string bone;  // authored: the name of obj below the footballer
  platform::SceneObject* obj = nullptr;
  platform::Vector3 center{0};
  float radius = 0;
  float height = 0;
  int direction = 1;

  // Takes the values of a capsule found on obj (else keeps the authored ones) and puts obj on
  // the bone layer. False without obj.
  bool Initialize();
  // A capsule with the saved values on obj; null without obj.
  platform::CapsuleCollider* CreateCollider();
  // Removes the capsule from obj, if there is one.
  void DestroyCollider();
};
