/*
 * Answers ray, sweep and overlap queries by running the library's tests with callbacks that filter
 * and collect. A callback first decides from the broadphase proxy whether an object is worth
 * testing, then receives hits as library objects with child indices. These are turned into
 * colliders through the PhysicsBody behind each object's user pointer. Rays and sweeps share
 * MakeHit, which scales the hit fraction back to a distance.
 */
#include "platform/PhysicsQueries.h"

#include <algorithm>

#include "platform/Physics.h"
#include "platform/PhysicsBody.h"

namespace platform {

namespace {

// Whether a query looks at a proxy: its layer is in the mask, and it is not a trigger unless
// asked for, nor a body without colliders.
bool QueryWants(const btBroadphaseProxy* p, int layerMask, bool hitTriggers) {
  const PhysicsBody* b = PhysicsBody::Of(static_cast<const btCollisionObject*>(p->m_clientObject));
  if (!b || b->shapeless || (b->trigger && !hitTriggers)) return false;
  return (p->m_collisionFilterGroup & layerMask) != 0;
}

// For a compound shape the library puts the child's index in the triangle field. Without shape
// info the index is 0, the first collider; for other shapes ColliderAt ignores the number.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : 0; }

// Serves both ray queries: it holds either the nearest hit alone or every hit, depending on the
// flag.
struct RayCallback : btCollisionWorld::RayResultCallback {
  struct Hit {
    const btCollisionObject* object;
    int child;
    btVector3 normal;
    btScalar fraction;
  };
  int layerMask;
  bool hitTriggers, all;
  std::vector<Hit> hits;

  RayCallback(int mask, bool triggers, bool everyHit) : layerMask(mask), hitTriggers(triggers), all(everyHit) {}
  bool needsCollision(btBroadphaseProxy* p) const override { return QueryWants(p, layerMask, hitTriggers); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    Hit h{r.m_collisionObject, ChildIndex(r.m_localShapeInfo), n, r.m_hitFraction};
    m_collisionObject = r.m_collisionObject;
    // The closest fraction is left untouched here, so the ray keeps its full length and objects
    // behind this hit are still reported.
    if (all) {
      hits.push_back(h);
      return m_closestHitFraction;
    }
    hits.assign(1, h);
    // Lowering the fraction shortens the ray for the rest of the test, so a later hit replaces
    // this one only if it is nearer.
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }
};

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
  const btCollisionObject* self;
  btVector3 direction;
  int child = 0;

  SweepCallback(const btVector3& from, const btVector3& to, const btCollisionObject* me)
      : ClosestConvexResultCallback(from, to), self(me), direction((to - from).normalized()) {}
  bool needsCollision(btBroadphaseProxy* p) const override {
    // The moving body would otherwise hit itself at the start. Triggers are left out because they
    // do not stop a motion.
    return p->m_clientObject != self && QueryWants(p, m_collisionFilterMask, false);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Touching something while moving away from it or along it does not stop the motion.
    if (n.dot(direction) >= -1e-4f) return 1;
    // The base class keeps the object, normal and fraction of the nearest hit but not the child,
    // so the child is noted beside them.
    child = ChildIndex(r.m_localShapeInfo);
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
  }
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* probe;
  int layerMask;
  bool hitTriggers;
  std::vector<Collider*> found;

  OverlapCallback(const btCollisionObject* p, int mask, bool triggers) : probe(p), layerMask(mask), hitTriggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* p) const override { return QueryWants(p, layerMask, hitTriggers); }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // A positive distance means the surfaces are still apart; 0 counts as touching.
    if (cp.getDistance() > 0) return 0;
    // The probe can be on either side of the pair, and both the body and its child index must come
    // from the other side.
    bool firstIsProbe = w0->getCollisionObject() == probe;
    const PhysicsBody* b = PhysicsBody::Of((firstIsProbe ? w1 : w0)->getCollisionObject());
    Collider* c = b ? b->ColliderAt(firstIsProbe ? index1 : index0) : nullptr;
    // One collider can give several contact points but is listed once.
    if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }
};

bool RayEnds(const Ray& ray, float maxDistance, btVector3& from, btVector3& to, float& length) {
  Vector3 dir = Vectors::Normalized(ray.direction);
  // Written as a negation so that a NaN distance is refused along with zero and negative ones.
  if (dir == Vector3(0) || !(maxDistance > 0)) return false;
  // An infinite distance would give an end point that cannot be computed with, so the ray is
  // capped at a million units.
  length = std::min(maxDistance, 1e6f);
  from = ToBt(ray.origin);
  to = ToBt(ray.origin + dir * length);
  return true;
}

// The fraction runs from 0 at the start to 1 at the end: 0.25 of a length of 40 is a distance of
// 10.
RaycastHit MakeHit(const btVector3& from, const btVector3& to, float length, const btCollisionObject* o, int child,
                   const btVector3& normal, btScalar fraction) {
  RaycastHit h;
  btVector3 p;
  p.setInterpolate3(from, to, fraction);
  h.point = FromBt(p);
  h.normal = Vectors::Normalized(FromBt(normal));
  h.distance = fraction * length;
  const PhysicsBody* b = PhysicsBody::Of(o);
  h.collider = b ? b->ColliderAt(child) : nullptr;
  return h;
}
}  // namespace

bool PhysicsQueries::Raycast(btCollisionWorld& world, const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                             bool hitTriggers) {
  btVector3 from, to;
  float length;
  if (!RayEnds(ray, maxDistance, from, to, length)) return false;
  RayCallback cb(layerMask, hitTriggers, false);
  world.rayTest(from, to, cb);
  if (cb.hits.empty()) return false;
  const auto& h = cb.hits.front();
  hit = MakeHit(from, to, length, h.object, h.child, h.normal, h.fraction);
  // A hit that leads to no collider returns false, though the caller's hit has been overwritten by
  // then.
  return hit.collider != nullptr;
}

std::vector<RaycastHit> PhysicsQueries::RaycastAll(btCollisionWorld& world, const Ray& ray, float maxDistance,
                                                   int layerMask, bool hitTriggers) {
  std::vector<RaycastHit> out;
  btVector3 from, to;
  float length;
  if (!RayEnds(ray, maxDistance, from, to, length)) return out;
  RayCallback cb(layerMask, hitTriggers, true);
  world.rayTest(from, to, cb);
  for (const auto& h : cb.hits) {
    RaycastHit r = MakeHit(from, to, length, h.object, h.child, h.normal, h.fraction);
    if (r.collider) out.push_back(r);
  }
  // Hits arrive in the order the world tests its objects, not by distance. Equal distances keep
  // that order.
  std::stable_sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return out;
}

std::vector<Collider*> PhysicsQueries::OverlapSphere(btCollisionWorld& world, Vector3 center, float radius,
                                                     int layerMask, bool hitTriggers) {
  if (!(radius > 0)) return {};
  btSphereShape sphere(radius);
  // The probe is never added to the world, so it can live on the stack with its shape and needs no
  // removal.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  OverlapCallback cb(&probe, layerMask, hitTriggers);
  world.contactTest(&probe, cb);
  return cb.found;
}

bool PhysicsQueries::Sweep(btCollisionWorld& world, const PhysicsBody& b, Vector3 fromCenter, Vector3 motion,
                           RaycastHit& hit) {
  float length = glm::length(motion);
  // The library sweeps convex shapes only, and a motion this short has no usable direction. The
  // object is tested before the shape is looked into.
  if (b.compound || b.shapeless || !b.object || !b.shape->isConvex() || length < 1e-7f) return false;
  // Start and end share the body's current rotation, so the shape slides without turning.
  btQuaternion rotation = b.object->getWorldTransform().getRotation();
  btTransform start(rotation, ToBt(fromCenter)), end(rotation, ToBt(fromCenter + motion));
  SweepCallback cb(start.getOrigin(), end.getOrigin(), b.object.get());
  cb.m_collisionFilterMask = Physics::LayerCollisionMask(b.layer);
  world.convexSweepTest(static_cast<const btConvexShape*>(b.shape.get()), start, end, cb);
  if (!cb.hasHit()) return false;
  hit = MakeHit(start.getOrigin(), end.getOrigin(), length, cb.m_hitCollisionObject, cb.child, cb.m_hitNormalWorld,
                cb.m_closestHitFraction);
  // MakeHit interpolates the path of the centre, so its point is where the centre stops; the
  // contact point on the surface replaces it. The distance remains how far the centre travels.
  hit.point = FromBt(cb.m_hitPointWorld);
  return true;
}

}  // namespace platform
