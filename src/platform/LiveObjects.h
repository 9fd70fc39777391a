#pragma once

namespace platform {

class Component;
class Engine;
class SceneObject;

// Whether an object or component remembered from an earlier frame still exists in one of the
// engine's scenes; the pointer is compared, never followed, so a destroyed one is safe to ask
// about.
class LiveObjects {
 public:
  static bool Contains(Engine& engine, const SceneObject* object);
  static bool Contains(Engine& engine, const Component* component);
};

}  // namespace platform
