/*
 * Keeps a Bullet world and the scene's objects in agreement. Components register and get marked
 * dirty, Refresh turns the marks into bodies, and SyncFromObjects carries moved transforms, layers
 * and scales into those bodies. Simulate does both before it applies drag, steps Bullet, writes
 * poses back, steps the cloths and sends the contact calls. The two sides are tied by
 * syncedVersion: code here that writes a transform records its version, so a different version
 * later means the object was moved from outside.
 */
#include "platform/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/BulletConvert.h"
#include "platform/Cloth.h"
#include "platform/ClothCollider.h"
#include "platform/Collider.h"
#include "platform/ContactTracker.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PhysicsBody.h"
#include "platform/PhysicsQueries.h"
#include "platform/Rigidbody.h"
#include "platform/SceneObject.h"

namespace platform {

namespace {

// Contacts only from the shapes as they are at the start of the step: the library's predictive
// contacts stop a body at the surface and drop its bounce, so fast bodies rely on the swept
// motion clamp alone.
class DynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void createPredictiveContacts(btScalar) override { releasePredictiveContacts(); }
};

// Two bodies that are not dynamic matter to each other only when one is a trigger and at least one
// belongs to a Rigidbody: a kinematic body inside a static trigger is reported, a static collider
// inside it is not. The second test keeps a body from meeting its own follower triggers.
bool PairWanted(const PhysicsBody& a, const PhysicsBody& b) {
  if (a.shapeless || b.shapeless) return false;
  if (a.rigidbody && a.rigidbody == b.rigidbody) return false;
  if (a.dynamic || b.dynamic) return true;
  if (a.trigger || b.trigger) return a.rigidbody || b.rigidbody;
  return false;
}

// The layer matrix lives in the proxies' group (the object's layer bit) and mask (the layers
// it collides with); the rest is which kinds of body report anything to each other.
class PairFilter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    // Both directions must agree, so a mask that leaves the other layer out on one side alone
    // already rejects the pair. A shapeless body has group and mask 0 and fails here against
    // everything.
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    const PhysicsBody* a = PhysicsBody::Of(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const PhysicsBody* b = PhysicsBody::Of(static_cast<const btCollisionObject*>(p1->m_clientObject));
    return a && b && PairWanted(*a, *b);
  }
};

// Bullet calls this when it adds a contact point for an object flagged
// CF_CUSTOM_MATERIAL_CALLBACK. The indices pick the collider within a body of several, so each
// part of a compound keeps its own material; a side without a collider uses the default one.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                      const btCollisionObjectWrapper* w1, int, int index1) {
  const PhysicsBody* a = PhysicsBody::Of(w0->getCollisionObject());
  const PhysicsBody* b = PhysicsBody::Of(w1->getCollisionObject());
  const Collider* ca = a ? a->ColliderAt(index0) : nullptr;
  const Collider* cb = b ? b->ColliderAt(index1) : nullptr;
  const PhysicsMaterial& ma = ca ? ca->usedMaterial() : PhysicsMaterial::Default();
  const PhysicsMaterial& mb = cb ? cb->usedMaterial() : PhysicsMaterial::Default();
  cp.m_combinedFriction = PhysicsMaterial::CombinedFriction(ma, mb);
  cp.m_combinedRestitution = PhysicsMaterial::CombinedBounciness(ma, mb);
  return true;
}

template <class T>
void Erase(std::vector<T*>& v, T* x) {
  v.erase(std::remove(v.begin(), v.end(), x), v.end());
}

template <class T>
void AddOnce(std::vector<T*>& v, T* x) {
  // The dirty lists rely on this: a component marked many times between two refreshes is rebuilt
  // once.
  if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
}

// Shapes are built from sizes, so a mirrored scale of -2 counts as 2, and flipping only the sign
// does not cause a rebuild.
Vector3 Scale(const Transform& t) { return glm::abs(t.lossyScale()); }

bool IsFinite(const btTransform& p) {
  const btVector3& o = p.getOrigin();
  const btQuaternion& q = p.getRotation();
  // One NaN or infinity in any component makes its sum not finite, and opposite infinities add up
  // to NaN, so one test per sum is enough.
  return std::isfinite(o.x() + o.y() + o.z()) && std::isfinite(q.x() + q.y() + q.z() + q.w());
}

// A body is never made at a place that is not finite: it starts at the origin instead.
btTransform Placeable(const btTransform& p, const SceneObject& o) {
  if (IsFinite(p)) return p;
  Log::Warning(o.name() + " is not at a finite place; its body starts at the origin");
  return btTransform::getIdentity();
}

}  // namespace

// Members are destroyed in reverse order, so the world goes before the solver, broadphase,
// dispatcher and configuration it holds raw pointers to. Keep these declarations in this order.
struct PhysicsWorld::Impl {
  std::unique_ptr<btDefaultCollisionConfiguration> config = std::make_unique<btDefaultCollisionConfiguration>();
  std::unique_ptr<btCollisionDispatcher> dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
  std::unique_ptr<btDbvtBroadphase> broadphase = std::make_unique<btDbvtBroadphase>();
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  std::unique_ptr<DynamicsWorld> world =
      std::make_unique<DynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
  PairFilter filter;
  PhysicsWorld& owner;

  // The component lists do not own what they point to. The world dereferences these pointers, its
  // destructor included, so a component has to leave through Remove before it dies.
  std::vector<Collider*> colliders;
  std::vector<Rigidbody*> rigidbodies;
  std::vector<Cloth*> cloths;
  std::vector<ClothCollider*> clothColliders;
  // Held by pointer so that a body keeps its address when the vector grows: components and
  // Bullet's user pointers refer to it directly.
  std::vector<std::unique_ptr<PhysicsBody>> bodies;
  std::vector<Collider*> dirtyColliders;
  std::vector<Rigidbody*> dirtyRigidbodies;
  ContactTracker contacts;
  // The layer matrix as last built into the bodies; Refresh compares it with the current one.
  unsigned matrixVersion = Physics::matrixVersion();
  Vector3 gravity{0};
  long steps = 0;
  bool refreshing = false;

  explicit Impl(PhysicsWorld& w) : owner(w) {
    // This hook is one global for the whole process, shared by all worlds; each sets the same
    // function, so the order in which worlds are made does not matter.
    gContactAddedCallback = &CombineMaterials;
    broadphase->getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // Bullet then refreshes bounds only for awake objects during a step. Whatever moves a sleeping
    // or static object must call updateSingleAabb itself, or the object is still looked for at its
    // old place.
    world->setForceUpdateAllAabbs(false);
    gravity = Physics::gravity();
    world->setGravity(ToBt(gravity));
  }

  ~Impl() {
    // Bullet keeps raw pointers to the collision objects, so they leave the world before the
    // bodies that own them are freed.
    for (auto& b : bodies) RemoveFromWorld(*b);
    bodies.clear();
  }

  void RemoveFromWorld(PhysicsBody& b) {
    if (!b.object) return;
    if (btRigidBody* r = b.rigid())
      world->removeRigidBody(r);
    else
      world->removeCollisionObject(b.object.get());
  }

  void Destroy(PhysicsBody* b) {
    if (!b) return;
    // Only pointers that still lead to this body are cleared, so a component that already has
    // another body keeps it. The erase at the end frees b, so nothing may use it afterwards.
    for (Collider* c : b->colliders)
      if (c->physicsBody() == b) c->SetPhysicsBody(nullptr);
    if (b->rigidbody && b->rigidbody->physicsBody() == b) b->rigidbody->SetPhysicsBody(nullptr);
    RemoveFromWorld(*b);
    for (auto it = bodies.begin(); it != bodies.end(); ++it)
      if (it->get() == b) {
        bodies.erase(it);
        break;
      }
  }

  bool Registered(const Rigidbody* r) const {
    return std::find(rigidbodies.begin(), rigidbodies.end(), r) != rigidbodies.end();
  }
  bool Registered(const Collider* c) const { return std::find(colliders.begin(), colliders.end(), c) != colliders.end(); }

  // The nearest enabled body at or above the collider's object, in this world.
  Rigidbody* OwnerOf(const Collider& c) const {
    // A Rigidbody that is not registered here is passed over, so its colliders go to one further
    // up, or become static when null is returned.
    for (const SceneObject* o = &c.object(); o; o = o->parent())
      if (Rigidbody* r = o->GetComponent<Rigidbody>(); r && Registered(r)) return r;
    return nullptr;
  }

  void AddToWorld(PhysicsBody& b) {
    // Layer 3 gives group 8. Both values are fixed when the body is added, so a change of layer or
    // of the matrix needs a rebuild.
    int group = 1 << b.layer, mask = Physics::LayerCollisionMask(b.layer);
    if (b.shapeless) group = mask = 0;
    // Set before the add, during which the broadphase may already ask PairFilter about new pairs.
    b.object->setUserPointer(&b);
    if (btRigidBody* r = b.rigid())
      world->addRigidBody(r, group, mask);
    else
      world->addCollisionObject(b.object.get(), group, mask);
  }

  PhysicsBody& NewBody(PhysicsBody::Kind kind, SceneObject& poseObject) {
    bodies.push_back(std::make_unique<PhysicsBody>(kind, poseObject));
    PhysicsBody& b = *bodies.back();
    // The clamped layer is stored and SyncFromObjects clamps before it compares, so an object on
    // an invalid layer warns when built but is not rebuilt at each sync.
    b.layer = Physics::ClampLayer(poseObject.layer());
    if (b.layer != poseObject.layer())
      Log::Warning("layer " + std::to_string(poseObject.layer()) + " of " + poseObject.name() +
                   " is not a physics layer (0 to 31); layer 0 is used");
    b.syncedVersion = poseObject.transform().version();
    b.scale = Scale(poseObject.transform());
    return b;
  }

  // A static collider, or a trigger riding on a body (follower).
  void BuildSingle(Collider& c, Rigidbody* rider) {
    auto shape = c.CreateShape(Scale(c.transform()));
    // A collider that yields no shape gets no body, and its physicsBody stays null.
    if (!shape) return;
    PhysicsBody& b = NewBody(rider ? PhysicsBody::Kind::Follower : PhysicsBody::Kind::Static, c.object());
    b.rigidbody = rider;
    b.colliders = {&c};
    b.trigger = c.isTrigger();
    b.shape = std::move(shape);
    b.object = std::make_unique<btCollisionObject>();
    b.object->setCollisionShape(b.shape.get());
    b.object->setWorldTransform(Placeable(b.TargetPose(), c.object()));
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                (rider ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT);
    // The trigger still produces contact points that can be reported, but nothing is pushed by
    // them.
    if (b.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.object->setCollisionFlags(flags);
    // Bullet skips pairs in which both objects are inactive. A follower stays awake so that it is
    // still tested against static and sleeping objects.
    b.object->setActivationState(rider ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    c.SetPhysicsBody(&b);
    AddToWorld(b);
  }

  std::vector<Collider*> CollidersOf(Rigidbody& rb) {
    std::vector<Collider*> all, mine;
    rb.object().GetComponentsInChildren<Collider>(all);
    for (Collider* c : all)
      if (Registered(c) && OwnerOf(*c) == &rb) mine.push_back(c);
    return mine;
  }

  // Where the collider's centre lies as seen from the body. With no rotation, a body at x = 5 and
  // a centre at world x = 7 give an offset of 2. Scale is absent here because it already went into
  // the shape's size.
  btTransform RelativePose(const Transform& body, const Collider& c) const {
    btTransform bodyPose = ToBt(body.position(), body.rotation());
    btTransform colliderPose = ToBt(c.transform().TransformPoint(c.center()), c.transform().rotation());
    return bodyPose.inverse() * colliderPose;
  }

  // The shape of a body from its colliders: one shape as it is when a single collider sits at
  // the body's origin (continuous collision needs that), else a compound; a tiny placeholder
  // that touches nothing when there is no shape at all.
  void BuildShape(PhysicsBody& b, const std::vector<Collider*>& list) {
    const Collider* only = list.size() == 1 ? list.front() : nullptr;
    if (only && &only->object() == &b.poseObject && only->center() == Vector3(0)) {
      // If the only collider has no shape to give, the code goes on to the placeholder below, not
      // to a compound.
      if ((b.shape = only->CreateShape(Scale(only->transform())))) {
        b.colliders = list;
        return;
      }
    } else if (!list.empty()) {
      auto compound = std::make_unique<btCompoundShape>();
      for (Collider* c : list) {
        auto child = c->CreateShape(Scale(c->transform()));
        if (!child) continue;
        btTransform pose = RelativePose(b.poseObject.transform(), *c);
        compound->addChildShape(pose, child.get());
        // Index i must mean the same collider in childPoses, childShapes, colliders and the
        // compound, because SyncChildren uses it across them; a collider without a shape is
        // therefore skipped in all four. The compound only borrows its children, and childShapes
        // owns them.
        b.childPoses.push_back(pose);
        b.childShapes.push_back(std::move(child));
        b.colliders.push_back(c);
      }
      if (!b.colliders.empty()) {
        b.compound = true;
        b.shape = std::move(compound);
        return;
      }
    }
    // A body without colliders still moves and falls, and Bullet needs some shape for that.
    b.shape = std::make_unique<btSphereShape>(0.01f);
    b.shapeless = true;
  }

  // What a rebuilt body keeps of the one it replaces.
  struct Carried {
    Vector3 velocity{0}, angular{0};
    btTransform pose;
    Vector3 previousPosition{0};
    Quaternion previousRotation{1, 0, 0, 0};
    bool fromOld = false;
  };

  Carried CarryFrom(Rigidbody& rb) const {
    Carried c;
    Transform& t = rb.transform();
    c.velocity = rb.pendingVelocity();
    c.angular = rb.pendingAngularVelocity();
    c.pose = Placeable(ToBt(t.position(), t.rotation()), rb.object());
    PhysicsBody* old = rb.physicsBody();
    if (!old || !old->rigid()) return c;
    // A kinematic body's velocity only tells how it was moved: a body let go keeps the
    // velocity the game gave it.
    if (old->dynamic) {
      c.velocity = FromBt(old->rigid()->getLinearVelocity());
      c.angular = FromBt(old->rigid()->getAngularVelocity());
    }
    // An unchanged version means the transform holds what was last written here, which may be an
    // interpolated pose. If the last steps were at x = 1 and x = 2 and the object is shown at
    // 1.25, the body must go on from 2; taking the transform would pull it back.
    if (t.version() == old->syncedVersion) c.pose = old->rigid()->getWorldTransform();
    c.previousPosition = old->previousPosition;
    c.previousRotation = old->previousRotation;
    c.fromOld = true;
    return c;
  }

  void SplitColliders(Rigidbody& rb, std::vector<Collider*>& solid, std::vector<Collider*>& triggers) {
    for (Collider* c : CollidersOf(rb)) {
      if (c->staticOnly() && !rb.isKinematic()) {
        Log::Warning("collider on " + c->name() + " can only be static or kinematic; left out of the body");
        continue;
      }
      (c->isTrigger() ? triggers : solid).push_back(c);
    }
  }

  std::unique_ptr<btRigidBody> CreateRigidObject(PhysicsBody& b, Rigidbody& rb, const Carried& carried) {
    // Mass 0 is how Bullet knows a body that forces do not move.
    btScalar mass = b.dynamic ? rb.mass() : 0;
    btVector3 inertia(0, 0, 0);
    if (b.dynamic && b.shapeless)
      inertia = btVector3(1, 1, 1) * (mass * 0.1f);
    else if (b.dynamic)
      b.shape->calculateLocalInertia(mass, inertia);
    // There is no motion state; AfterStep reads the poses straight from the body.
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.shape.get(), inertia);
    info.m_linearDamping = 0;  // drag is ours, applied before each step
    info.m_angularDamping = 0;
    auto body = std::make_unique<btRigidBody>(info);
    body->setWorldTransform(carried.pose);
    // Bullet works out a kinematic body's velocity from this pose to the world transform. Left at
    // identity, the first step would see a leap from the origin.
    body->setInterpolationWorldTransform(carried.pose);
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (!b.dynamic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.trigger || b.shapeless) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body->setCollisionFlags(flags);
    // Bullet works out that velocity only while the body is awake.
    if (!b.dynamic) body->setActivationState(DISABLE_DEACTIVATION);
    body->setUserPointer(&b);
    rb.ApplySettings(*body);
    if (b.dynamic) {
      body->setLinearVelocity(ToBt(carried.velocity));
      body->setAngularVelocity(ToBt(carried.angular));
    }
    return body;
  }

  void RebuildRigid(Rigidbody& rb) {
    // Read before the old body is destroyed in the next line, since velocity, pose and
    // interpolation state come from it.
    Carried carried = CarryFrom(rb);
    DestroyBodiesOf(rb);
    std::vector<Collider*> solid, triggers;
    SplitColliders(rb, solid, triggers);
    // Contact response is switched off for a whole body, so triggers can be its own shape only
    // when it has no solid collider. Otherwise each trigger becomes a follower: one solid and two
    // triggers make three bodies.
    bool allTriggers = solid.empty() && !triggers.empty();
    PhysicsBody& b = NewBody(PhysicsBody::Kind::Rigid, rb.object());
    b.rigidbody = &rb;
    b.trigger = allTriggers;
    b.dynamic = !rb.isKinematic();
    BuildShape(b, allTriggers ? triggers : solid);
    b.object = CreateRigidObject(b, rb, carried);
    b.currentPosition = FromBt(carried.pose.getOrigin());
    b.currentRotation = FromBt(carried.pose.getRotation());
    // Without an old body both poses start equal, so the first interpolation does not slide in
    // from the origin.
    b.previousPosition = carried.fromOld ? carried.previousPosition : b.currentPosition;
    b.previousRotation = carried.fromOld ? carried.previousRotation : b.currentRotation;
    rb.SetPhysicsBody(&b);
    for (Collider* c : b.colliders) c->SetPhysicsBody(&b);
    AddToWorld(b);
    if (!allTriggers)
      for (Collider* c : triggers) BuildSingle(*c, &rb);
  }

  void DestroyBodiesOf(Rigidbody& rb) {
    // Gathered first because Destroy erases from bodies, which would upset a loop over it.
    std::vector<PhysicsBody*> gone;
    for (auto& b : bodies)
      if (b->rigidbody == &rb) gone.push_back(b.get());
    for (PhysicsBody* b : gone) Destroy(b);
  }

  void RefreshCollider(Collider& c) {
    PhysicsBody* old = c.physicsBody();
    // The old owner is marked as well as the new one below: a collider that moves from one body to
    // another changes the shape of both.
    if (old && old->rigidbody) AddOnce(dirtyRigidbodies, old->rigidbody);
    if (old && old->kind == PhysicsBody::Kind::Static) Destroy(old);
    if (!Registered(&c)) return;
    if (Rigidbody* owner = OwnerOf(c))
      AddOnce(dirtyRigidbodies, owner);
    else if (!c.physicsBody())
      BuildSingle(c, nullptr);
  }

  void Refresh() {
    // A call that comes in during a rebuild returns at once; the marks it leaves are picked up by
    // the outer loop.
    if (refreshing) return;
    refreshing = true;
    if (matrixVersion != Physics::matrixVersion()) {
      matrixVersion = Physics::matrixVersion();
      for (Collider* c : colliders) AddOnce(dirtyColliders, c);
      for (Rigidbody* r : rigidbodies) AddOnce(dirtyRigidbodies, r);
    }
    while (!dirtyColliders.empty() || !dirtyRigidbodies.empty()) {
      // The list is taken out first, so marks made during the pass land in a fresh one for the
      // next round. Colliders go before bodies because refreshing a collider marks its body. The
      // clear matters since a moved-from vector has no guaranteed content.
      auto cs = std::move(dirtyColliders);
      dirtyColliders.clear();
      for (Collider* c : cs) RefreshCollider(*c);
      auto rs = std::move(dirtyRigidbodies);
      dirtyRigidbodies.clear();
      for (Rigidbody* r : rs) {
        if (Registered(r)) {
          // Colliders that were static until now join the body.
          for (Collider* c : CollidersOf(*r))
            if (PhysicsBody* b = c->physicsBody(); b && b->kind == PhysicsBody::Kind::Static) Destroy(b);
          RebuildRigid(*r);
        } else {
          DestroyBodiesOf(*r);
        }
      }
    }
    refreshing = false;
  }

  // Game code moved objects: bodies follow their objects, and anything whose scale, layer or
  // scene changed is rebuilt or moved.
  void SyncFromObjects() {
    // Moving a subtree removes bodies from the list being walked, so the objects are only noted in
    // the loop and moved after it.
    std::vector<SceneObject*> leaving;
    for (size_t i = 0; i < bodies.size(); ++i) {
      PhysicsBody& b = *bodies[i];
      Transform& t = b.poseObject.transform();
      // Tested apart from the transform's version, so a layer change is noticed on an object that
      // has not moved.
      if (Physics::ClampLayer(b.poseObject.layer()) != b.layer) {
        MarkRebuild(b);
        continue;
      }
      bool moved = t.version() != b.syncedVersion;
      if (moved && !IsFinite(b.TargetPose())) {
        Log::Warning(b.poseObject.name() + " was moved to a place that is not finite; its body stays");
        // Recorded although the body stays, so one bad move warns once and not at each sync.
        b.syncedVersion = t.version();
        continue;
      }
      if (moved) {
        if (Scene* s = b.poseObject.scene(); s && &PhysicsWorld::For(*s) != &owner) {
          leaving.push_back(&b.poseObject);
          continue;
        }
        if (Scale(t) != b.scale) {
          MarkRebuild(b);
          continue;
        }
      }
      if (b.kind == PhysicsBody::Kind::Rigid)
        SyncRigid(b, moved);
      else if (moved || b.kind == PhysicsBody::Kind::Follower)
        SyncSingle(b);
      b.syncedVersion = t.version();
    }
    for (SceneObject* o : leaving) MoveSubtree(*o);
    Refresh();
  }

  void MarkRebuild(PhysicsBody& b) {
    // A follower has a rigidbody too, so a change to one trigger rebuilds the whole body it rides
    // on.
    if (b.rigidbody)
      AddOnce(dirtyRigidbodies, b.rigidbody);
    else
      for (Collider* c : b.colliders) AddOnce(dirtyColliders, c);
  }

  void SyncSingle(PhysicsBody& b) {
    b.object->setWorldTransform(b.TargetPose());
    world->updateSingleAabb(b.object.get());
  }

  void SyncRigid(PhysicsBody& b, bool moved) {
    btRigidBody* r = b.rigid();
    if (moved) {
      btTransform pose = b.TargetPose();
      // For a kinematic body only this pose changes and the interpolation pose stays behind, so
      // Bullet sees the move as velocity and can push others with it: 0.1 in a step of 0.02 makes
      // 5 per second.
      r->setWorldTransform(pose);
      if (b.dynamic) {
        // Placed by hand: no sweep from the old place, no contacts carried over.
        r->setInterpolationWorldTransform(pose);
        broadphase->getOverlappingPairCache()->cleanProxyFromPairs(r->getBroadphaseHandle(), dispatcher.get());
        // A sleeping body lifted into the air would otherwise hang there.
        r->activate(true);
        // Both poses are set, so Interpolate does not draw a slide across the jump.
        b.previousPosition = b.currentPosition = FromBt(pose.getOrigin());
        b.previousRotation = b.currentRotation = FromBt(pose.getRotation());
      }
      world->updateSingleAabb(r);
    }
    if (b.compound) SyncChildren(b);
  }

  // Colliders on child objects move with animation: their place in the compound follows.
  void SyncChildren(PhysicsBody& b) {
    auto* compound = static_cast<btCompoundShape*>(b.shape.get());
    bool changed = false;
    for (size_t i = 0; i < b.colliders.size(); ++i) {
      if (&b.colliders[i]->object() == &b.poseObject) continue;
      btTransform pose = RelativePose(b.poseObject.transform(), *b.colliders[i]);
      if (pose == b.childPoses[i]) continue;
      b.childPoses[i] = pose;
      // The false puts off the compound's bounds, which are then recalculated once after the loop
      // and not per child.
      compound->updateChildTransform(static_cast<int>(i), pose, false);
      changed = true;
    }
    if (changed) {
      compound->recalculateLocalAabb();
      world->updateSingleAabb(b.object.get());
    }
  }

  // The objects below a top-level object now belong to another world.
  void MoveSubtree(SceneObject& o) {
    Scene* s = o.transform().root().object().scene();
    if (!s) return;
    PhysicsWorld& to = PhysicsWorld::For(*s);
    // Several bodies of one hierarchy can bring the same root here more than once; after the first
    // pass their components are no longer registered here, and the later ones move nothing.
    if (&to == &owner) return;
    std::vector<Rigidbody*> rbs;
    std::vector<Collider*> cs;
    std::vector<Cloth*> cl;
    std::vector<ClothCollider*> ccs;
    SceneObject& top = o.transform().root().object();
    top.GetComponentsInChildren<Rigidbody>(rbs);
    top.GetComponentsInChildren<Collider>(cs);
    top.GetComponentsInChildren<Cloth>(cl);
    top.GetComponentsInChildren<ClothCollider>(ccs);
    for (Rigidbody* r : rbs)
      if (Registered(r)) {
        owner.Remove(*r);
        to.Add(*r);
      }
    for (Collider* c : cs)
      if (Registered(c)) {
        owner.Remove(*c);
        to.Add(*c);
      }
    for (Cloth* c : cl)
      if (c->world() == &owner) {
        owner.Remove(*c);
        to.Add(*c);
      }
    for (ClothCollider* c : ccs)
      if (c->world() == &owner) {
        owner.Remove(*c);
        to.Add(*c);
      }
  }

  void BeforeStep(float dt) {
    btContactSolverInfo& info = world->getSolverInfo();
    info.m_numIterations = Physics::solverIterations();
    info.m_restitutionVelocityThreshold = Physics::bounceThreshold();
    if (gravity != Physics::gravity()) {
      gravity = Physics::gravity();
      world->setGravity(ToBt(gravity));
      // Bullet keeps gravity per body, so existing bodies have to be told of a change, except
      // those that do without it. RebuildRigid sets dynamic and rigidbody together, so dynamic is
      // enough to rule out null.
      for (auto& b : bodies)
        if (b->dynamic && b->rigidbody->useGravity()) b->rigid()->setGravity(ToBt(gravity));
    }
    for (auto& b : bodies) {
      btRigidBody* r = b->rigid();
      if (!r) {
        b->velocityBefore = Vector3(0);
        continue;
      }
      // Taken before drag and the solver change it, and for sleeping bodies as well.
      b->velocityBefore = FromBt(r->getLinearVelocity());
      if (!b->dynamic || !r->isActive()) continue;
      // Drag as a division keeps any drag stable at any step.
      float drag = b->rigidbody->drag(), angular = b->rigidbody->angularDrag();
      // Drag 2 at a step of 0.02 divides by 1.04. Drag 100 divides by 3, where multiplying by 1 -
      // drag * dt would give -1 and turn the body around.
      if (drag > 0) r->setLinearVelocity(r->getLinearVelocity() / (1 + drag * dt));
      if (angular > 0) r->setAngularVelocity(r->getAngularVelocity() / (1 + angular * dt));
    }
  }

  void AfterStep() {
    for (auto& b : bodies) {
      if (!b->dynamic) continue;
      // Done before the sleep test, so a body that has fallen asleep has two equal poses and
      // interpolation lets it rest instead of repeating its last move.
      b->previousPosition = b->currentPosition;
      b->previousRotation = b->currentRotation;
      if (!b->rigid()->isActive()) continue;
      const btTransform& pose = b->rigid()->getWorldTransform();
      b->currentPosition = FromBt(pose.getOrigin());
      b->currentRotation = FromBt(pose.getRotation());
      Transform& t = b->poseObject.transform();
      t.SetPositionAndRotation(b->currentPosition, b->currentRotation);
      // Without this the next sync would take the write for a move by hand, drop the body's
      // contacts and wake it after each step.
      b->syncedVersion = t.version();
    }
  }
};

PhysicsWorld::PhysicsWorld(bool autoSimulation)
    : autoSimulation(autoSimulation), _impl(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() {
  // Components still pointing here forget this world.
  for (Collider* c : _impl->colliders) {
    c->SetPhysicsBody(nullptr);
    c->SetWorld(nullptr);
  }
  for (Rigidbody* r : _impl->rigidbodies) {
    r->SetPhysicsBody(nullptr);
    r->SetWorld(nullptr);
  }
  for (Cloth* c : _impl->cloths) c->SetWorld(nullptr);
  for (ClothCollider* c : _impl->clothColliders) c->SetWorld(nullptr);
}

PhysicsWorld& PhysicsWorld::Shared(Engine& engine) {
  Scene& persistent = engine.scenes().persistentScene();
  if (auto* w = persistent.extension<PhysicsWorld>()) return *w;
  auto w = std::make_unique<PhysicsWorld>(true);
  PhysicsWorld& ref = *w;
  persistent.AddExtension(std::move(w));
  return ref;
}

PhysicsWorld& PhysicsWorld::For(Scene& scene) {
  if (auto* w = scene.extension<PhysicsWorld>()) return *w;
  // With no engine running there is no shared world to use, so the scene gets one of its own.
  if (Engine::current) return Shared(*Engine::current);
  return CreateLocal(scene);
}

PhysicsWorld& PhysicsWorld::CreateLocal(Scene& scene) {
  if (auto* w = scene.extension<PhysicsWorld>()) return *w;
  auto w = std::make_unique<PhysicsWorld>(false);
  PhysicsWorld& ref = *w;
  scene.AddExtension(std::move(w));
  return ref;
}

void PhysicsWorld::MoveObjectToScene(SceneObject& top, Scene& to) {
  SceneObject& root = top.transform().root().object();
  Scene* from = root.scene();
  if (!from || from == &to) return;
  PhysicsWorld& before = For(*from);
  std::unique_ptr<SceneObject> owned = from->DetachRoot(root);
  if (!owned) return;
  to.AttachRoot(std::move(owned));
  // Comes after the attach, because MoveSubtree finds the target world through the scene the root
  // is in by then. From here the new scene owns the object.
  before._impl->MoveSubtree(root);
}

void PhysicsWorld::Simulate(float dt) {
  // Written this way round so that NaN is refused too.
  if (!(dt > 0)) return;
  Impl& m = *_impl;
  m.Refresh();
  // Follows Refresh so that it visits the rebuilt bodies; it refreshes once more at its end for
  // what it marked itself.
  m.SyncFromObjects();
  m.BeforeStep(dt);
  // With 0 substeps Bullet makes exactly one step of dt, without saving up time or splitting it.
  m.world->stepSimulation(dt, 0, dt);
  m.AfterStep();
  // Runs after AfterStep, so cloths find the objects where this step has put them.
  for (size_t i = 0; i < m.cloths.size(); ++i) m.cloths[i]->Step(dt, m.clothColliders);
  ++m.steps;
  m.contacts.Collect(*m.dispatcher);
  // Last, when the step is complete and its contacts are collected, so handlers can add, remove or
  // move things without disturbing it.
  m.contacts.Dispatch();
}

long PhysicsWorld::stepCount() const { return _impl->steps; }

void PhysicsWorld::Interpolate(float fraction) {
  float f = Mathf::Clamp01(fraction);
  for (auto& b : _impl->bodies) {
    if (!b->dynamic || b->rigidbody->interpolation() != RigidbodyInterpolation::Interpolate) continue;
    Transform& t = b->poseObject.transform();
    if (t.version() != b->syncedVersion) continue;  // moved by hand since the step
    t.SetPositionAndRotation(glm::mix(b->previousPosition, b->currentPosition, f),
                             glm::slerp(b->previousRotation, b->currentRotation, f));
    // Marks the in-between pose as written here, so the next sync does not feed it back into the
    // body.
    b->syncedVersion = t.version();
  }
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool hitTriggers) {
  // Objects moved since the last step are found where they are now. The price is a walk over all
  // bodies for each query.
  _impl->SyncFromObjects();
  return PhysicsQueries::Raycast(*_impl->world, ray, hit, maxDistance, layerMask, hitTriggers);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers) {
  _impl->SyncFromObjects();
  return PhysicsQueries::RaycastAll(*_impl->world, ray, maxDistance, layerMask, hitTriggers);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, int layerMask, bool hitTriggers) {
  _impl->SyncFromObjects();
  return PhysicsQueries::OverlapSphere(*_impl->world, center, radius, layerMask, hitTriggers);
}

bool PhysicsWorld::SweepCollider(Collider& c, Vector3 fromCenter, Vector3 motion, RaycastHit& hit) {
  // Only marked bodies are brought up to date, which is cheaper than a full sync: others that
  // moved since the last sync are met at their old place unless PlaceStatic was called for them.
  Refresh();
  PhysicsBody* b = c.physicsBody();
  return b && PhysicsQueries::Sweep(*_impl->world, *b, fromCenter, motion, hit);
}

void PhysicsWorld::PlaceStatic(Collider& c) {
  Refresh();
  PhysicsBody* b = c.physicsBody();
  // Bodies of kind Rigid wait for the next sync, which also handles their contacts and
  // interpolation poses.
  if (!b || b->kind == PhysicsBody::Kind::Rigid) return;
  _impl->SyncSingle(*b);
  b->syncedVersion = b->poseObject.transform().version();
}

size_t PhysicsWorld::bodyCount() const { return _impl->bodies.size(); }

void PhysicsWorld::Refresh() { _impl->Refresh(); }

void PhysicsWorld::Add(Collider& c) {
  AddOnce(_impl->colliders, &c);
  c.SetWorld(this);
  // Nothing is built yet; the body appears at the next Refresh, when an owner added in the
  // meantime is known too.
  AddOnce(_impl->dirtyColliders, &c);
}

void PhysicsWorld::Remove(Collider& c) {
  Impl& m = *_impl;
  Erase(m.colliders, &c);
  Erase(m.dirtyColliders, &c);
  m.contacts.Forget(c);
  if (PhysicsBody* b = c.physicsBody()) {
    if (b->rigidbody)
      AddOnce(m.dirtyRigidbodies, b->rigidbody);
    else
      m.Destroy(b);
  }
  c.SetPhysicsBody(nullptr);
  c.SetWorld(nullptr);
}

void PhysicsWorld::Add(Rigidbody& r) {
  AddOnce(_impl->rigidbodies, &r);
  r.SetWorld(this);
  AddOnce(_impl->dirtyRigidbodies, &r);
}

void PhysicsWorld::Remove(Rigidbody& r) {
  Impl& m = *_impl;
  Erase(m.rigidbodies, &r);
  Erase(m.dirtyRigidbodies, &r);
  std::vector<Collider*> mine;
  // Collected before the bodies go, since their collider lists go with them; followers' triggers
  // are included.
  for (auto& b : m.bodies)
    if (b->rigidbody == &r)
      for (Collider* c : b->colliders) mine.push_back(c);
  m.DestroyBodiesOf(r);
  // Its colliders become static, or join a body further up.
  for (Collider* c : mine)
    if (m.Registered(c)) AddOnce(m.dirtyColliders, c);
  r.SetPhysicsBody(nullptr);
  r.SetWorld(nullptr);
}

void PhysicsWorld::Add(Cloth& c) {
  AddOnce(_impl->cloths, &c);
  c.SetWorld(this);
}

void PhysicsWorld::Remove(Cloth& c) {
  Erase(_impl->cloths, &c);
  c.SetWorld(nullptr);
}

void PhysicsWorld::Add(ClothCollider& c) {
  AddOnce(_impl->clothColliders, &c);
  c.SetWorld(this);
}

void PhysicsWorld::Remove(ClothCollider& c) {
  Erase(_impl->clothColliders, &c);
  c.SetWorld(nullptr);
}

void PhysicsWorld::MarkDirty(Collider& c) {
  // A mark for a component that is not registered is dropped, and nothing is lost, since Add marks
  // it anyway.
  if (_impl->Registered(&c)) AddOnce(_impl->dirtyColliders, &c);
}

void PhysicsWorld::MarkDirty(Rigidbody& r) {
  if (_impl->Registered(&r)) AddOnce(_impl->dirtyRigidbodies, &r);
}

PhysicsBody* PhysicsWorld::BodyOf(const Collider& c) {
  // Pending changes are built first, so the pointer is current. It is null for a collider without
  // a body, and a later rebuild frees what it points to, so it should not be kept.
  Refresh();
  return c.physicsBody();
}

PhysicsBody* PhysicsWorld::BodyOf(const Rigidbody& r) {
  Refresh();
  return r.physicsBody();
}

}  // namespace platform
