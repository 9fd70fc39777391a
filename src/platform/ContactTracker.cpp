/*
 * Turns the physics library's contact points into begin, stay and end calls on the colliders'
 * handlers. Collect moves the current pairs to the previous set and gathers new ones after a step;
 * Dispatch then compares the two sets by key to choose each pair's phase, and Deliver makes the
 * calls for both sides. Collect has to run once before each Dispatch: a second one would replace
 * the previous set and lose the changes in between.
 */
#include "platform/ContactTracker.h"

#include <exception>
#include <string>

#include "platform/Collider.h"
#include "platform/ContactHandler.h"
#include "platform/Log.h"
#include "platform/PhysicsBody.h"
#include "platform/Rigidbody.h"

namespace platform {

namespace {
// Solid colliders closer than this count as touching (a resting body hovers about there).
constexpr float kTouchDistance = 0.01f;

// An exception from a handler is logged and stops here, so the remaining handlers and pairs still
// get their calls.
template <class F>
void Guarded(Component& c, const char* hook, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error(std::string(hook) + " of " + c.name() + " failed: " + e.what());
  } catch (...) {
    Log::Error(std::string(hook) + " of " + c.name() + " failed");
  }
}

// Every enabled handler on the collider's object, and on its body's object when that differs.
template <class F>
void ForEachHandler(Collider& c, const char* hook, F&& f) {
  SceneObject* objects[2] = {&c.object(), nullptr};
  // The second slot stays null when body and collider share an object; otherwise its handlers
  // would be called twice.
  if (Rigidbody* rb = c.attachedRigidbody(); rb && &rb->object() != &c.object()) objects[1] = &rb->object();
  for (SceneObject* o : objects) {
    if (!o) continue;
    for (size_t i = 0; i < o->components().size(); ++i) {
      Component* comp = o->components()[i].get();
      auto* h = dynamic_cast<ContactHandler*>(comp);
      if (h && comp->isActiveAndEnabled()) Guarded(*comp, hook, [&] { f(*h); });
    }
  }
}

// Gives the other side's view by swapping the colliders and negating every directed value: an
// impulse of (0, 5, 0) on one side reads (0, -5, 0) on the other.
Contact Mirror(const Contact& c) {
  Contact m;
  m.collider = c.thisCollider;
  m.thisCollider = c.collider;
  m.rigidbody = c.thisCollider ? c.thisCollider->attachedRigidbody() : nullptr;
  m.relativeVelocity = -c.relativeVelocity;
  m.impulse = -c.impulse;
  m.points.reserve(c.points.size());
  for (ContactPoint p : c.points) {
    p.normal = -p.normal;
    std::swap(p.thisCollider, p.otherCollider);
    m.points.push_back(p);
  }
  return m;
}
}  // namespace

// The index entry is made before the push, while the size still equals the new pair's position.
// The returned reference holds only until the next pair is added, since the vector may then move.
ContactTracker::Pair& ContactTracker::Find(const Key& key, Collider& a, Collider& b) {
  auto it = _currentIndex.find(key);
  if (it != _currentIndex.end()) return _current[it->second];
  _currentIndex.emplace(key, _current.size());
  _current.push_back({key, Weak<Collider>(&a), Weak<Collider>(&b), {}, Vector3(0), Vector3(0)});
  return _current.back();
}

void ContactTracker::Collect(btDispatcher& dispatcher) {
  std::swap(_previous, _current);
  std::swap(_previousIndex, _currentIndex);
  _current.clear();
  _currentIndex.clear();
  for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    PhysicsBody* body0 = PhysicsBody::Of(m->getBody0());
    PhysicsBody* body1 = PhysicsBody::Of(m->getBody1());
    if (!body0 || !body1) continue;
    bool trigger = body0->trigger || body1->trigger;
    // A trigger pair needs real contact or overlap, while solids get a margin: at a distance of
    // 0.005 two solids touch, but a pair with a trigger does not.
    float limit = trigger ? 0.0f : kTouchDistance;
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& cp = m->getContactPoint(j);
      if (cp.getDistance() > limit) continue;
      Collider* c0 = body0->ColliderAt(cp.m_index0);
      Collider* c1 = body1->ColliderAt(cp.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      // Each pair is kept once, from the side of the collider with the lower address.
      bool swapped = c1 < c0;
      Collider* a = swapped ? c1 : c0;
      Collider* b = swapped ? c0 : c1;
      // This has to be asked before Find, which inserts the key. The velocity is set only for a
      // new pair, while points and impulse build up over all its contact points.
      bool fresh = !_currentIndex.count({a, b, trigger});
      Pair& p = Find({a, b, trigger}, *a, *b);
      if (fresh)
        p.relativeVelocity = swapped ? body1->velocityBefore - body0->velocityBefore
                                     : body0->velocityBefore - body1->velocityBefore;
      // The library's normal points from body 1 towards body 0.
      Vector3 normal = FromBt(cp.m_normalWorldOnB) * (swapped ? -1.0f : 1.0f);
      Vector3 point = (FromBt(cp.getPositionWorldOnA()) + FromBt(cp.getPositionWorldOnB())) * 0.5f;
      p.points.push_back({point, normal, cp.getDistance(), a, b});
      p.impulse += normal * cp.getAppliedImpulse();
    }
  }
}

void ContactTracker::Deliver(Phase phase, const Pair& p) {
  Collider* a = p.a.get();
  Collider* b = p.b.get();
  if (!a || !b || !a->world() || !b->world()) return;
  if (p.key.trigger) {
    auto call = [phase](ContactHandler& h, Collider& other) {
      if (phase == Phase::Enter) h.OnTriggerBegin(other);
      else if (phase == Phase::Stay) h.OnTriggerStay(other);
      else h.OnTriggerEnd(other);
    };
    ForEachHandler(*a, "trigger call", [&](ContactHandler& h) { call(h, *b); });
    // The first side's handlers may have destroyed either collider, so both references are checked
    // again before the second side is called.
    if (p.b.get() && p.a.get()) ForEachHandler(*b, "trigger call", [&](ContactHandler& h) { call(h, *a); });
    return;
  }
  Contact seenByA;
  seenByA.collider = b;
  seenByA.thisCollider = a;
  seenByA.rigidbody = b->attachedRigidbody();
  seenByA.relativeVelocity = p.relativeVelocity;
  seenByA.impulse = p.impulse;
  seenByA.points = p.points;
  auto call = [phase](ContactHandler& h, const Contact& c) {
    if (phase == Phase::Enter) h.OnContactBegin(c);
    else if (phase == Phase::Stay) h.OnContactStay(c);
    else h.OnContactEnd(c);
  };
  ForEachHandler(*a, "collision call", [&](ContactHandler& h) { call(h, seenByA); });
  if (!p.a.get() || !p.b.get()) return;
  Contact seenByB = Mirror(seenByA);
  ForEachHandler(*b, "collision call", [&](ContactHandler& h) { call(h, seenByB); });
}

void ContactTracker::Dispatch() {
  // Handlers may add or remove colliders: indices stay valid, and Forget only marks pairs.
  for (size_t i = 0; i < _current.size(); ++i)
    Deliver(_previousIndex.count(_current[i].key) ? Phase::Stay : Phase::Enter, _current[i]);
  // The trigger flag is part of the key, so a pair that turns from solid to trigger gets
  // OnTriggerBegin above and OnContactEnd here.
  for (size_t i = 0; i < _previous.size(); ++i)
    if (!_currentIndex.count(_previous[i].key)) Deliver(Phase::Exit, _previous[i]);
}

// Clearing one reference is enough, because Deliver skips a pair unless both are set. The entry
// itself stays, which keeps the stored indices and a running Dispatch loop valid.
void ContactTracker::Forget(const Collider& c) {
  for (auto* list : {&_current, &_previous})
    for (Pair& p : *list)
      if (p.key.a == &c || p.key.b == &c) p.a = Weak<Collider>();
}

}  // namespace platform
