#pragma once
// The world's record of one object of the physics library. Platform sources only.
#include <memory>
#include <vector>

#include "platform/BulletConvert.h"

namespace platform {

class Collider;
class Rigidbody;
class SceneObject;

// A rigid body with its colliders, a static collider, or a trigger collider riding on a body
// that also has solid colliders (the library cannot mix the two in one object).
class PhysicsBody {
 public:
  enum class Kind { Static, Rigid, Follower };

  PhysicsBody(Kind kind, SceneObject& poseObject) : kind(kind), poseObject(poseObject) {}
  ~PhysicsBody();
  PhysicsBody(const PhysicsBody&) = delete;
  PhysicsBody& operator=(const PhysicsBody&) = delete;

  Kind kind;
  // The object whose pose the body follows (static, follower) or writes (rigid).
  SceneObject& poseObject;
  Rigidbody* rigidbody = nullptr;  // rigid and follower bodies
  // Child i of a compound shape is colliders[i]; otherwise there is one collider.
  std::vector<Collider*> colliders;
  std::vector<btTransform> childPoses;
  std::unique_ptr<btCollisionShape> shape;
  std::vector<std::unique_ptr<btCollisionShape>> childShapes;
  std::unique_ptr<btCollisionObject> object;
  bool compound = false;
  bool trigger = false;
  bool shapeless = false;  // a body without colliders: it moves but touches nothing
  bool dynamic = false;    // a rigid body that is not kinematic
  int layer = 0;
  unsigned syncedVersion = 0;
  Vector3 scale{1};
  Vector3 previousPosition{0}, currentPosition{0};
  Quaternion previousRotation{1, 0, 0, 0}, currentRotation{1, 0, 0, 0};
  Vector3 velocityBefore{0};

  btRigidBody* rigid() const { return kind == Kind::Rigid ? static_cast<btRigidBody*>(object.get()) : nullptr; }
  Collider* ColliderAt(int childIndex) const;
  // The library object's user pointer leads back here.
  static PhysicsBody* Of(const btCollisionObject* o) {
    return o ? static_cast<PhysicsBody*>(o->getUserPointer()) : nullptr;
  }
  // Where the library object should be for the pose object's current transform.
  btTransform TargetPose() const;
};

}  // namespace platform
