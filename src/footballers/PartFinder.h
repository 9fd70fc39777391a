#pragma once
#include <string_view>

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

// Finds the parts of a model by name: models come wrapped in an object of their own, so parts
// are looked for anywhere below, the nearest first. Objects being destroyed are skipped.
class PartFinder {
 public:
  static platform::SceneObject* Find(platform::SceneObject& root, std::string_view name);
  static platform::Transform* FindTransform(platform::SceneObject& root, std::string_view name);
  // The path ("a/b") below root when it names an object, else the nearest object of that name.
  static platform::SceneObject* Resolve(platform::SceneObject& root, std::string_view pathOrName);
};
