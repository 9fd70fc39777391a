/*
 * Ties a collision shape to its scene's PhysicsWorld and answers queries about that one shape.
 * Setters that alter the shape only mark it dirty, and the world does the rebuilding. Bounds and
 * Raycast find the collider's body, then let LocateShape pick its shape and world pose, since
 * several colliders may share one compound body.
 */
#include "platform/Collider.h"

#include "platform/ContentReader.h"
#include "platform/PhysicsBody.h"
#include "platform/PhysicsWorld.h"
#include "platform/Rigidbody.h"

namespace platform {

namespace {
// The shape of one collider and where it is, inside its body.
bool LocateShape(PhysicsBody& b, const Collider& c, const btCollisionShape*& shape, btTransform& pose) {
  if (!b.object || b.shapeless) return false;
  pose = b.object->getWorldTransform();
  // Without a compound the body's own shape is the collider's, and the body's pose is already the
  // answer.
  if (!b.compound) {
    shape = b.shape.get();
    return true;
  }
  for (size_t i = 0; i < b.colliders.size(); ++i)
    if (b.colliders[i] == &c) {
      shape = b.childShapes[i].get();
      // The child's pose is relative to the body, so the body's transform has to stay on the left.
      pose = pose * b.childPoses[i];
      return true;
    }
  return false;
}
}  // namespace

Collider::~Collider() {
  if (_world && !_worldAlive.expired()) _world->Remove(*this);
}

PhysicsWorld* Collider::world() const { return _worldAlive.expired() ? nullptr : _world; }

void Collider::SetWorld(PhysicsWorld* w) {
  _world = w;
  _worldAlive = w ? w->aliveToken() : std::weak_ptr<const void>();
}

void Collider::OnEnable() {
  if (Scene* s = object().scene()) PhysicsWorld::For(*s).Add(*this);
}

void Collider::OnDisable() {
  if (PhysicsWorld* w = world()) w->Remove(*this);
}

void Collider::ShapeChanged() {
  if (PhysicsWorld* w = world()) w->MarkDirty(*this);
}

void Collider::SetIsTrigger(bool trigger) {
  // An unchanged value returns early and spares the world a rebuild.
  if (trigger == _isTrigger) return;
  _isTrigger = trigger;
  ShapeChanged();
}

void Collider::SetCenter(Vector3 c) {
  if (c == _center) return;
  _center = c;
  ShapeChanged();
}

void Collider::SetMaterial(std::shared_ptr<PhysicsMaterial> m) { _material = std::move(m); }

Rigidbody* Collider::attachedRigidbody() const {
  PhysicsWorld* w = world();
  PhysicsBody* b = w ? w->BodyOf(*this) : nullptr;
  return b ? b->rigidbody : nullptr;
}

Bounds Collider::bounds() {
  PhysicsWorld* w = world();
  PhysicsBody* b = w ? w->BodyOf(*this) : nullptr;
  const btCollisionShape* shape = nullptr;
  btTransform pose;
  if (!b || !LocateShape(*b, *this, shape, pose)) return {transform().position(), Vector3(0)};
  btVector3 lo, hi;
  shape->getAabb(pose, lo, hi);
  // Bounds takes a centre and half sizes: corners (0,0,0) and (2,4,2) give (1,2,1) for both.
  return {FromBt((lo + hi) * 0.5f), FromBt((hi - lo) * 0.5f)};
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
  PhysicsWorld* w = world();
  Vector3 dir = Vectors::Normalized(ray.direction);
  // The negated test also turns away a NaN distance.
  if (!w || dir == Vector3(0) || !(maxDistance > 0)) return false;
  // Comes before the body is looked up, so that body, shape and pose are read after the refresh.
  w->Refresh();
  PhysicsBody* b = physicsBody();
  const btCollisionShape* shape = nullptr;
  btTransform pose;
  if (!b || !LocateShape(*b, *this, shape, pose)) return false;
  // An infinite distance has no usable end point, so the ray is cut at 1e6 units and misses
  // anything farther.
  float length = std::min(maxDistance, 1e6f);
  btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + dir * length);
  btCollisionWorld::ClosestRayResultCallback cb(from, to);
  // A ray has no orientation; the test needs only the two origins.
  btTransform start(btQuaternion::getIdentity(), from), end(btQuaternion::getIdentity(), to);
  btCollisionWorld::rayTestSingle(start, end, b->object.get(), shape, pose, cb);
  if (!cb.hasHit()) return false;
  hit.point = FromBt(cb.m_hitPointWorld);
  hit.normal = Vectors::Normalized(FromBt(cb.m_hitNormalWorld));
  // The fraction runs along a ray of this length: 0.25 of 20 units is 5.
  hit.distance = cb.m_closestHitFraction * length;
  hit.collider = this;
  return true;
}

void Collider::Read(const ContentReader& r) {
  bool trigger = _isTrigger;
  r.Get("isTrigger", trigger);
  // Reading goes through the setters, so a changed value marks the shape dirty.
  SetIsTrigger(trigger);
  Vector3 c = _center;
  r.Get("center", c);
  SetCenter(c);
  if (const Json* material = r.Field("material")) SetMaterial(PhysicsMaterial::FromJson(*material));
}

}  // namespace platform
