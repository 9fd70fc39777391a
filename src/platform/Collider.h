#pragma once
#include <memory>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Physics.h"
#include "platform/PhysicsMaterial.h"
#include "platform/RaycastHit.h"

class btCollisionShape;

namespace platform {

class PhysicsBody;
class PhysicsWorld;
class Rigidbody;

// A collision shape on its object. With a Rigidbody on the object or above it the shape is part
// of that body; otherwise it is static (moving the object moves it, but nothing pushes it).
// Sizes are in the object's local units, so the object's scale scales the shape.
class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return _isTrigger; }
  // A trigger reports overlaps and pushes nothing. May change between any two steps.
  void SetIsTrigger(bool trigger);
  Vector3 center() const { return _center; }
  void SetCenter(Vector3 c);
  // Null: the default material.
  const std::shared_ptr<PhysicsMaterial>& material() const { return _material; }
  void SetMaterial(std::shared_ptr<PhysicsMaterial> m);
  const PhysicsMaterial& usedMaterial() const { return _material ? *_material : PhysicsMaterial::Default(); }

  // The enabled body this collider belongs to, or null.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the shape; empty (zero extents at the object) while not simulated.
  Bounds bounds();
  // A ray against this collider alone.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Physics::kInfinity);

  // Authored: "isTrigger", "center", "material" (see PhysicsMaterial::FromJson).
  void Read(const ContentReader& r) override;
  void OnEnable() override;
  void OnDisable() override;

  // World side: the shape at the given lossy scale (null when the collider has none), and the
  // radius of a sphere that fits inside it (continuous collision detection).
  virtual std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const = 0;
  virtual float InnerRadius(Vector3 scale) const = 0;
  // Static and kinematic bodies only (a triangle mesh, say).
  virtual bool staticOnly() const { return false; }
  PhysicsWorld* world() const;
  PhysicsBody* physicsBody() const { return _body; }
  void SetPhysicsBody(PhysicsBody* b) { _body = b; }
  void SetWorld(PhysicsWorld* w);

 protected:
  // The shape changed: rebuilt before the next step.
  void ShapeChanged();

 private:
  bool _isTrigger = false;
  Vector3 _center{0};
  std::shared_ptr<PhysicsMaterial> _material;
  PhysicsWorld* _world = nullptr;
  std::weak_ptr<const void> _worldAlive;
  PhysicsBody* _body = nullptr;
};

}  // namespace platform
