#pragma once
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Json.h"

namespace platform {

class Component;
class ComponentRegistry;
class SceneObject;

// Builds scene objects from authored content. An object is
//   { "name": "...", "active": true, "layer": 0, "tag": "",
//     "position": [x, y, z], "rotation": [x, y, z] (degrees), "scale": [x, y, z] or s,
//     "template": "name" (start from that template; the other keys override it),
//     "components": [ { "type": "TypeName", "enabled": true, ...fields } ],
//     "children": [ ...objects ] }
// Scenes are { "objects": [ ... ] } in content/scenes/NAME.json; templates are one object in
// content/templates/NAME.json.
class ContentLoader {
 public:
  explicit ContentLoader(const ComponentRegistry& registry) : _registry(registry) {}

  // Builds detached object trees; their components have read their fields but no hook has run.
  std::vector<std::unique_ptr<SceneObject>> BuildObjects(const Json& list);
  std::unique_ptr<SceneObject> BuildTemplate(const std::string& name);

  static std::optional<Json> LoadScene(const std::string& name);
  static std::optional<Json> LoadTemplate(const std::string& name);

 private:
  struct Pending {
    Component* component;
    const Json* fields;
    SceneObject* owner;
  };
  std::unique_ptr<SceneObject> Build(const Json& node, int depth);
  void ApplyNode(SceneObject& obj, const Json& node, int depth);
  void AddComponent(SceneObject& obj, const Json& entry);
  void ReadAll(const std::vector<SceneObject*>& tops);

  const ComponentRegistry& _registry;
  std::vector<Pending> _pending;
  std::list<Json> _documents;  // template documents, alive while their fields are read
};

}  // namespace platform
