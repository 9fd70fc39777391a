#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SceneObject;

// A loaded scene: its top-level objects, and slots for the worlds other services keep per scene.
class Scene {
 public:
  explicit Scene(std::string name) : _name(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return _name; }
  const std::vector<std::unique_ptr<SceneObject>>& roots() const { return _roots; }
  // The top-level object named by the path's first part, then its descendants ("Canvas/header").
  SceneObject* Find(std::string_view path) const;

  SceneObject& AttachRoot(std::unique_ptr<SceneObject> object);
  std::unique_ptr<SceneObject> DetachRoot(SceneObject& object);

  // Per-scene state owned by a service (a physics world, say), destroyed with the scene.
  struct Extension {
    virtual ~Extension() = default;
  };
  template <class T>
  T* extension() const {
    for (auto& e : _extensions)
      if (auto* t = dynamic_cast<T*>(e.get())) return t;
    return nullptr;
  }
  void AddExtension(std::unique_ptr<Extension> e) { _extensions.push_back(std::move(e)); }

 private:
  std::string _name;
  std::vector<std::unique_ptr<SceneObject>> _roots;
  std::vector<std::unique_ptr<Extension>> _extensions;
};

}  // namespace platform
