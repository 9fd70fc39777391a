#pragma once
#include <memory>

#include "platform/Component.h"
#include "platform/Math.h"

class btRigidBody;

namespace platform {

class PhysicsBody;
class PhysicsWorld;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
enum class RigidbodyInterpolation { None, Interpolate };
enum class CollisionDetectionMode { Discrete, Continuous };

// Axes a body may not move along or turn about.
namespace RigidbodyConstraints {
enum : unsigned {
  None = 0,
  FreezePositionX = 1, FreezePositionY = 2, FreezePositionZ = 4,
  FreezeRotationX = 8, FreezeRotationY = 16, FreezeRotationZ = 32,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation
};
}

// A body moved by the physics: the colliders on its object and below it are its shape. Its
// object's pose is written after every step (between steps when interpolating). Moving the
// object by hand places the body there at the next step; a kinematic body follows its object
// and pushes dynamic ones without being pushed.
class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  float mass() const { return _mass; }
  void SetMass(float kg);
  // Each step the velocity is divided by 1 + drag × step (the angular one by angularDrag).
  float drag() const { return _drag; }
  void SetDrag(float d);
  float angularDrag() const { return _angularDrag; }
  void SetAngularDrag(float d);
  bool useGravity() const { return _useGravity; }
  void SetUseGravity(bool g);
  bool isKinematic() const { return _isKinematic; }
  void SetIsKinematic(bool k);
  RigidbodyInterpolation interpolation() const { return _interpolation; }
  void SetInterpolation(RigidbodyInterpolation i) { _interpolation = i; }
  // Continuous: a body moving more than about half its size in one step is swept along its
  // path, so it stops at the first collider in the way instead of passing through it. Only a
  // body whose one collider sits at its origin (a ball) is swept.
  CollisionDetectionMode collisionDetectionMode() const { return _collisionDetection; }
  void SetCollisionDetectionMode(CollisionDetectionMode m);
  // Kinetic energy per kilogram (m²/s²) below which a body may fall asleep; 0 never sleeps.
  float sleepThreshold() const { return _sleepThreshold; }
  void SetSleepThreshold(float t);
  unsigned constraints() const { return _constraints; }
  void SetConstraints(unsigned freeze);

  Vector3 velocity();
  void SetVelocity(Vector3 v);
  // Radians per second about each axis.
  Vector3 angularVelocity();
  void SetAngularVelocity(Vector3 w);
  Vector3 GetPointVelocity(Vector3 worldPoint);
  // The body's own pose after the last step (its object may show an interpolated one).
  Vector3 position();
  Quaternion rotation();
  // Places the body and its object at once.
  void SetPosition(Vector3 p);
  void SetRotation(Quaternion q);

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  bool IsSleeping();
  void Sleep();
  void WakeUp();

  // Authored: "mass", "drag", "angularDrag", "useGravity", "isKinematic", "interpolation"
  // ("None"/"Interpolate"), "collisionDetection" ("Discrete"/"Continuous"), "sleepThreshold",
  // "velocity".
  void Read(const ContentReader& r) override;
  void OnEnable() override;
  void OnDisable() override;

  // World side.
  PhysicsWorld* world() const;
  void SetWorld(PhysicsWorld* w);
  PhysicsBody* physicsBody() const { return _body; }
  void SetPhysicsBody(PhysicsBody* b) { _body = b; }
  // The state kept while the body does not exist, handed to a new one.
  Vector3 pendingVelocity() const { return _velocity; }
  Vector3 pendingAngularVelocity() const { return _angularVelocity; }
  // Writes the settings into the library's body.
  void ApplySettings(btRigidBody& body) const;

 private:
  btRigidBody* Body();
  void Rebuild();

  float _mass = 1, _drag = 0, _angularDrag = 0.05f, _sleepThreshold = 0.005f;
  bool _useGravity = true, _isKinematic = false;
  RigidbodyInterpolation _interpolation = RigidbodyInterpolation::None;
  CollisionDetectionMode _collisionDetection = CollisionDetectionMode::Discrete;
  unsigned _constraints = RigidbodyConstraints::None;
  Vector3 _velocity{0}, _angularVelocity{0};
  PhysicsWorld* _world = nullptr;
  std::weak_ptr<const void> _worldAlive;
  PhysicsBody* _body = nullptr;
};

}  // namespace platform
