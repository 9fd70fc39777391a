#pragma once
#include <memory>

namespace platform {

// A reference to a scene object or component that reads as null once it is destroyed, for
// routines and callbacks that may outlive what they work on.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* target) : _target(target) {  // NOLINT: converts like a pointer
    if (target) _token = target->aliveToken();
  }
  T* get() const { return _token.expired() ? nullptr : _target; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Weak& o) const { return get() == o.get(); }

 private:
  std::weak_ptr<const void> _token;
  T* _target = nullptr;
};

}  // namespace platform
