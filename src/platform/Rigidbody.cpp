/*
 * Keeps a body's settings and velocities in its own fields and mirrors them into Bullet's
 * btRigidBody while one exists. Accessors fetch that body anew through Body() and fall back to the
 * fields or the transform when it is null. Some setters write to the live body through
 * ApplySettings, while mass and kinematic changes mark it dirty in the world. Enabling joins the
 * scene's world; disabling saves the velocities and leaves it.
 */
#include "platform/Rigidbody.h"

#include <cmath>

#include "platform/Collider.h"
#include "platform/ContentReader.h"
#include "platform/Log.h"
#include "platform/PhysicsBody.h"
#include "platform/PhysicsWorld.h"

namespace platform {

namespace {
// A NaN or an infinity would spread through the whole world: refused with a message.
bool Finite(Vector3 v, const char* what, const Rigidbody& rb) {
  if (std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) return true;
  Log::Warning(std::string(what) + " of " + rb.name() + " is not a finite vector; ignored");
  return false;
}
}  // namespace

Rigidbody::~Rigidbody() {
  if (PhysicsWorld* w = world()) w->Remove(*this);
}

// The world may be destroyed before this component, so the raw pointer is handed out only while
// the world's token lives. An empty token counts as expired, which also covers a body that never
// joined.
PhysicsWorld* Rigidbody::world() const { return _worldAlive.expired() ? nullptr : _world; }

void Rigidbody::SetWorld(PhysicsWorld* w) {
  _world = w;
  _worldAlive = w ? w->aliveToken() : std::weak_ptr<const void>();
}

void Rigidbody::OnEnable() {
  if (Scene* s = object().scene()) PhysicsWorld::For(*s).Add(*this);
}

void Rigidbody::OnDisable() {
  // The body as it is: no rebuild for a body on its way out.
  if (btRigidBody* b = world() && _body ? _body->rigid() : nullptr) {
    // Saved before Remove, while the body is still there to read; pendingVelocity and
    // pendingAngularVelocity then offer them to the next body.
    _velocity = FromBt(b->getLinearVelocity());
    _angularVelocity = FromBt(b->getAngularVelocity());
  }
  if (PhysicsWorld* w = world()) w->Remove(*this);
}

btRigidBody* Rigidbody::Body() {
  PhysicsWorld* w = world();
  PhysicsBody* b = w ? w->BodyOf(*this) : nullptr;
  return b ? b->rigid() : nullptr;
}

void Rigidbody::Rebuild() {
  if (PhysicsWorld* w = world()) w->MarkDirty(*this);
}

void Rigidbody::ApplySettings(btRigidBody& body) const {
  if (_useGravity) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(ToBt(Physics::gravity()));
  } else {
    // The flag stops Bullet's world from putting its own gravity back on this body when it is
    // added or the world's gravity changes.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
  // Energy per kilogram e = v² / 2 gives the speed below which the body may sleep.
  float threshold = std::sqrt(2 * std::max(_sleepThreshold, 0.0f));
  // The default 0.005 gives sqrt(0.01) = 0.1, used as the limit for both linear (m/s) and angular
  // (rad/s) speed.
  body.setSleepingThresholds(threshold, threshold);
  // Forced, because Bullet's ordinary setter refuses to leave DISABLE_DEACTIVATION. A kinematic
  // body in that state stays in it.
  if (_sleepThreshold <= 0) body.forceActivationState(DISABLE_DEACTIVATION);
  else if (body.getActivationState() == DISABLE_DEACTIVATION && !_isKinematic) body.forceActivationState(ACTIVE_TAG);
  unsigned f = _constraints;
  // A factor of 0 cancels motion on that world axis: FreezePositionY alone gives (1, 0, 1).
  body.setLinearFactor(btVector3(f & RigidbodyConstraints::FreezePositionX ? 0 : 1,
                                 f & RigidbodyConstraints::FreezePositionY ? 0 : 1,
                                 f & RigidbodyConstraints::FreezePositionZ ? 0 : 1));
  body.setAngularFactor(btVector3(f & RigidbodyConstraints::FreezeRotationX ? 0 : 1,
                                  f & RigidbodyConstraints::FreezeRotationY ? 0 : 1,
                                  f & RigidbodyConstraints::FreezeRotationZ ? 0 : 1));
  float inner = 0;
  // An inner radius of 0 leaves sweeping off, since Bullet skips the test at threshold 0. A radius
  // of 0.5 gives a threshold of 0.25. The scale is made absolute so that mirrored objects do not
  // yield a negative radius.
  if (_collisionDetection == CollisionDetectionMode::Continuous) {
    const PhysicsBody* b = PhysicsBody::Of(&body);
    if (b && !b->compound && !b->shapeless && !b->colliders.empty())
      inner = b->colliders.front()->InnerRadius(glm::abs(b->colliders.front()->transform().lossyScale()));
  }
  // Swept when a step moves the body more than half its inner radius.
  body.setCcdMotionThreshold(inner * 0.5f);
  body.setCcdSweptSphereRadius(inner);
}

void Rigidbody::SetMass(float kg) {
  // Kept above zero because Bullet treats a mass of 0 as a static body.
  _mass = std::max(kg, 1e-6f);
  Rebuild();
}

void Rigidbody::SetDrag(float d) { _drag = std::max(d, 0.0f); }

void Rigidbody::SetAngularDrag(float d) { _angularDrag = std::max(d, 0.0f); }

void Rigidbody::SetUseGravity(bool g) {
  _useGravity = g;
  if (btRigidBody* b = Body()) ApplySettings(*b);
}

void Rigidbody::SetIsKinematic(bool k) {
  if (k == _isKinematic) return;
  // Read before the flag flips, so the motion the body had as a dynamic one is kept for when it
  // turns dynamic again.
  if (btRigidBody* b = Body(); b && !_isKinematic) {
    _velocity = FromBt(b->getLinearVelocity());
    _angularVelocity = FromBt(b->getAngularVelocity());
  }
  _isKinematic = k;
  Rebuild();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode m) {
  _collisionDetection = m;
  if (btRigidBody* b = Body()) ApplySettings(*b);
}

void Rigidbody::SetSleepThreshold(float t) {
  _sleepThreshold = std::max(t, 0.0f);
  if (btRigidBody* b = Body()) ApplySettings(*b);
}

void Rigidbody::SetConstraints(unsigned freeze) {
  _constraints = freeze;
  if (btRigidBody* b = Body()) ApplySettings(*b);
}

Vector3 Rigidbody::velocity() {
  btRigidBody* b = Body();
  return b ? FromBt(b->getLinearVelocity()) : _velocity;
}

void Rigidbody::SetVelocity(Vector3 v) {
  if (!Finite(v, "velocity", *this)) return;
  // Stored even when there is no body or it is kinematic, so the value waits for a later dynamic
  // body.
  _velocity = v;
  btRigidBody* b = Body();
  if (!b || _isKinematic) return;
  b->setLinearVelocity(ToBt(v));
  // A zero velocity does not wake a sleeping body.
  if (glm::dot(v, v) > 0) b->activate(true);
}

Vector3 Rigidbody::angularVelocity() {
  btRigidBody* b = Body();
  return b ? FromBt(b->getAngularVelocity()) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
  if (!Finite(w, "angular velocity", *this)) return;
  _angularVelocity = w;
  btRigidBody* b = Body();
  if (!b || _isKinematic) return;
  b->setAngularVelocity(ToBt(w));
  if (glm::dot(w, w) > 0) b->activate(true);
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) {
  btRigidBody* b = Body();
  if (!b) return _velocity;
  // Bullet adds spin × offset to the linear velocity, with the offset along world axes, so
  // subtracting the origin is enough. Spin (0, 0, 2) at offset (1, 0, 0) adds (0, 2, 0).
  return FromBt(b->getVelocityInLocalPoint(ToBt(worldPoint) - b->getWorldTransform().getOrigin()));
}

// Until the next step places it, a body moved by hand is where its object is.
Vector3 Rigidbody::position() {
  btRigidBody* b = Body();
  // Body() must have returned non-null before _body is read. Equal versions mean the transform has
  // not changed since the last sync, so the simulated pose holds.
  if (!b || transform().version() != _body->syncedVersion) return transform().position();
  return FromBt(b->getWorldTransform().getOrigin());
}

Quaternion Rigidbody::rotation() {
  btRigidBody* b = Body();
  if (!b || transform().version() != _body->syncedVersion) return transform().rotation();
  return FromBt(b->getWorldTransform().getRotation());
}

void Rigidbody::SetPosition(Vector3 p) {
  // Only the transform moves here; its new version makes position() return the new place at once.
  if (Finite(p, "position", *this)) transform().SetPosition(p);
}

void Rigidbody::SetRotation(Quaternion q) { transform().SetRotation(q); }

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (!Finite(force, "force", *this)) return;
  btRigidBody* b = Body();
  if (!b || _isKinematic) return;
  btVector3 f = ToBt(force);
  // For a force of 10 on 2 kg over a 0.02 s step, the speed gained is 0.1 as Force, 0.2 as
  // Acceleration, 5 as Impulse and 10 as VelocityChange.
  switch (mode) {
    case ForceMode::Force: b->applyCentralForce(f); break;
    case ForceMode::Acceleration: b->applyCentralForce(f * _mass); break;
    case ForceMode::Impulse: b->applyCentralImpulse(f); break;
    // Setting the velocity bypasses the linear factor that the apply calls honour, so frozen axes
    // are masked by hand.
    case ForceMode::VelocityChange: b->setLinearVelocity(b->getLinearVelocity() + f * b->getLinearFactor()); break;
  }
  // Bullet does not integrate a sleeping body, so the push would otherwise have no effect.
  b->activate(true);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
  if (!Finite(force, "force", *this) || !Finite(worldPoint, "force point", *this)) return;
  btRigidBody* b = Body();
  if (!b || _isKinematic) return;
  btVector3 f = ToBt(force), at = ToBt(worldPoint) - b->getWorldTransform().getOrigin();
  switch (mode) {
    case ForceMode::Force: b->applyForce(f, at); break;
    case ForceMode::Acceleration: b->applyForce(f * _mass, at); break;
    case ForceMode::Impulse: b->applyImpulse(f, at); break;
    // Scaling by mass makes the linear change exactly the given vector, while the offset still
    // adds spin according to the inertia.
    case ForceMode::VelocityChange: b->applyImpulse(f * _mass, at); break;
  }
  b->activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (!Finite(torque, "torque", *this)) return;
  btRigidBody* b = Body();
  if (!b || _isKinematic) return;
  btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force: b->applyTorque(t); break;
    // Multiplying by the world inertia cancels the inverse inertia Bullet applies later, leaving
    // the given angular acceleration whatever the shape.
    case ForceMode::Acceleration: b->applyTorque(b->getInvInertiaTensorWorld().inverse() * t); break;
    case ForceMode::Impulse: b->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor()); break;
  }
  b->activate(true);
}

bool Rigidbody::IsSleeping() {
  btRigidBody* b = Body();
  // No body and a kinematic body both count as awake.
  return b && !_isKinematic && !b->isActive();
}

void Rigidbody::Sleep() {
  btRigidBody* b = Body();
  if (!b || _isKinematic) return;
  // Cleared first so that the body does not resume its old motion when woken.
  b->setLinearVelocity(btVector3(0, 0, 0));
  b->setAngularVelocity(btVector3(0, 0, 0));
  b->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  btRigidBody* b = Body();
  if (!b || _isKinematic) return;
  // Sleep overwrites the never-sleep state; a plain activate would leave the body able to doze off
  // again, so a threshold of 0 restores that state.
  if (_sleepThreshold <= 0) b->forceActivationState(DISABLE_DEACTIVATION);
  else b->activate(true);
}

void Rigidbody::Read(const ContentReader& r) {
  r.Get("mass", _mass);
  // Fields are filled directly, so the mass floor of SetMass is repeated here; a negative sleep
  // threshold is treated as 0 where it is used.
  _mass = std::max(_mass, 1e-6f);
  r.Get("drag", _drag);
  r.Get("angularDrag", _angularDrag);
  r.Get("useGravity", _useGravity);
  r.Get("isKinematic", _isKinematic);
  r.GetEnum("interpolation", _interpolation, {"None", "Interpolate"});
  r.GetEnum("collisionDetection", _collisionDetection, {"Discrete", "Continuous"});
  r.Get("sleepThreshold", _sleepThreshold);
  r.Get("velocity", _velocity);
}

}  // namespace platform
