#pragma once
// Rays, sweeps and overlaps in the library's collision world, answered in our terms. Platform
// sources only.
#include <vector>

#include "platform/BulletConvert.h"
#include "platform/RaycastHit.h"

namespace platform {

class Collider;
class PhysicsBody;

class PhysicsQueries {
 public:
  static bool Raycast(btCollisionWorld& world, const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      bool hitTriggers);
  // Nearest first.
  static std::vector<RaycastHit> RaycastAll(btCollisionWorld& world, const Ray& ray, float maxDistance, int layerMask,
                                            bool hitTriggers);
  static std::vector<Collider*> OverlapSphere(btCollisionWorld& world, Vector3 center, float radius, int layerMask,
                                              bool hitTriggers);
  // A body's own convex shape moved from a centre by motion, against the solid colliders of the
  // layers its layer collides with; what it touches while moving away does not count.
  static bool Sweep(btCollisionWorld& world, const PhysicsBody& body, Vector3 fromCenter, Vector3 motion,
                    RaycastHit& hit);
};

}  // namespace platform
