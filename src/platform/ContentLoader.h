#pragma once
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
// A component entry with "override": true lays its fields over those of the object's first
// component of that type (one its template brought) instead of adding another. A child with
// "parent": "a/b" goes below that descendant of the object instead of directly below it.
// Scenes are { "objects": [ ... ] } in content/scenes/NAME.json; templates are one object in
// content/templates/NAME.json.
class ContentLoader {
 public:
  explicit ContentLoader(const ComponentRegistry& registry) : _registry(registry) {}

  // Builds detached object trees; their components have read their fields but no hook has run.
  std::vector<std::unique_ptr<SceneObject>> BuildObjects(const Json& list);
  std::unique_ptr<SceneObject> BuildTemplate(const std::string& name);
  // A detached copy of original: its objects with their names, flags and local poses, and every
  // component that content made, read again from the fields it was made from ("/Top" references
  // then resolve in the loaded scenes). Components made in code have nothing to be copied from
  // and are left out (logged).
  std::unique_ptr<SceneObject> BuildCopy(const SceneObject& original);

  static std::optional<Json> LoadScene(const std::string& name);
  static std::optional<Json> LoadTemplate(const std::string& name);

 private:
  // A node of a document, holding the whole document alive (components keep their fields).
  using NodeRef = std::shared_ptr<const Json>;
  struct Pending {
    Component* component;
    NodeRef fields;
    SceneObject* owner;
  };
  std::unique_ptr<SceneObject> Build(const NodeRef& node, int depth);
  void ApplyNode(SceneObject& obj, const NodeRef& node, int depth);
  std::unique_ptr<SceneObject> Copy(const SceneObject& original, int depth);
  // Lays fields over the pending read of obj's first component of their type; false when obj
  // has none.
  bool Override(SceneObject& obj, const Json& fields);
  void AddComponent(SceneObject& obj, const NodeRef& ref, const Json& entry);
  void ReadAll(const std::vector<SceneObject*>& tops);

  const ComponentRegistry& _registry;
  std::vector<Pending> _pending;
};

}  // namespace platform
