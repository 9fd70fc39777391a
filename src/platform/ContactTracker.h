#pragma once
// Which colliders touch after each step, and the calls that follow from it. Platform sources only.
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/Contact.h"
#include "platform/Weak.h"

class btDispatcher;

namespace platform {

class Collider;

class ContactTracker {
 public:
  // Reads the touching pairs from the library's contact manifolds after a step.
  void Collect(btDispatcher& dispatcher);
  // Calls the handlers: enters and stays in the order the pairs were found, then exits.
  void Dispatch();
  // Drops every pair of a collider that leaves the world (no exit call).
  void Forget(const Collider& c);
  size_t touchingCount() const { return _current.size(); }

 private:
  struct Key {
    const Collider* a;
    const Collider* b;
    bool trigger;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.a) * 31 ^ std::hash<const void*>()(k.b) ^ (k.trigger ? 0x9e37 : 0);
    }
  };
  // Points, velocity and impulse as collider a sees them.
  struct Pair {
    Key key;
    Weak<Collider> a, b;
    std::vector<ContactPoint> points;
    Vector3 relativeVelocity{0};
    Vector3 impulse{0};
  };
  enum class Phase { Enter, Stay, Exit };

  Pair& Find(const Key& key, Collider& a, Collider& b);
  void Deliver(Phase phase, const Pair& p);

  std::vector<Pair> _current, _previous;
  std::unordered_map<Key, size_t, KeyHash> _currentIndex, _previousIndex;
};

}  // namespace platform
