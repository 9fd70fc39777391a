/*
 * Builds object trees from JSON in two passes. Build and Copy first create the objects and
 * components and queue each component with its fields in _pending; ReadAll then lets the
 * components read those fields. The delay lets a reference reach an object that is created later
 * in the same build, and lets an override change fields before they are read. The queue holds
 * plain pointers into the new trees, so each public build call empties it before handing the trees
 * over.
 */
#include "platform/ContentLoader.h"


#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/Content.h"
#include "platform/ContentReader.h"
#include "platform/JsonValue.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace platform {

namespace {
// Children and templates both count towards this depth, so a template that names itself ends in an
// error and a null result instead of endless recursion.
constexpr int kMaxDepth = 64;

// Without a slash a name cannot leave its folder: "level-1.2" passes, "a/b" and "a..b" do not. A
// refused name gives nullopt with no log entry.
bool ValidName(const std::string& name) {
  if (name.empty() || name.size() > 128) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
  return name.find("..") == std::string::npos;
}

}  // namespace

std::optional<Json> ContentLoader::LoadScene(const std::string& name) {
  if (!ValidName(name)) return std::nullopt;
  return Content::ReadJson("scenes/" + name + ".json");
}

std::optional<Json> ContentLoader::LoadTemplate(const std::string& name) {
  if (!ValidName(name)) return std::nullopt;
  return Content::ReadJson("templates/" + name + ".json");
}

// Lays a node over an object that may already carry its template's state. Only keys present in the
// node are set, so a template's layer 3 survives a node that gives just a name.
void ContentLoader::ApplyNode(SceneObject& obj, const NodeRef& ref, int depth) {
  const Json& node = *ref;
  // The object's own fields read as a component's do, so that a damaged one is logged and kept.
  static const std::vector<SceneObject*> kNoTops;
  ContentReader r(node, obj, kNoTops);
  std::string name = obj.name(), tag = obj.tag();
  bool active = obj.activeSelf();
  int layer = obj.layer();
  r.Get("name", name);
  r.Get("active", active);
  r.Get("layer", layer);
  r.Get("tag", tag);
  if (r.Has("name")) obj.SetName(name);
  if (r.Has("active")) obj.SetActive(active);
  if (r.Has("layer")) obj.SetLayer(layer);
  if (r.Has("tag")) obj.SetTag(tag);
  Transform& t = obj.transform();
  // Starting from the current values lets a short list change only part of a vector: [5] over (1,
  // 2, 3) gives (5, 2, 3).
  Vector3 position = t.localPosition(), rotation = t.localEulerAngles(), scale = t.localScale();
  r.Get("position", position);
  r.Get("rotation", rotation);
  r.Get("scale", scale);
  if (r.Has("position")) t.SetLocalPosition(position);
  if (r.Has("rotation")) t.SetLocalEulerAngles(rotation);
  if (r.Has("scale")) t.SetLocalScale(scale);
  if (const Json* components = r.List("components"))
    for (const Json& c : *components) AddComponent(obj, ref, c);
  if (const Json* children = r.List("children"))
    for (const Json& child : *children) {
      // This pointer refers to the child but shares ownership of the whole document, so the node
      // stays valid as long as a component keeps its fields.
      auto built = Build(NodeRef(ref, &child), depth + 1);
      if (!built) continue;
      SceneObject* parent = &obj;
      std::string below;
      // The path is searched among what is attached so far: the template's descendants and
      // children earlier in this list. When nothing matches, the child goes directly below the
      // object.
      if (const Json* v = JsonValue::Member(child, "parent"); v && JsonValue::To(*v, below) && !below.empty()) {
        if (Transform* found = obj.transform().Find(below)) parent = &found->object();
        else Log::Warning("no " + below + " below " + obj.name() + " to put a child in");
      }
      parent->AttachChild(std::move(built));
    }
}

void ContentLoader::AddComponent(SceneObject& obj, const NodeRef& ref, const Json& entry) {
  std::string type;
  if (const Json* v = JsonValue::Member(entry, "type")) JsonValue::To(*v, type);
  if (type.empty()) {
    Log::Error("a component of " + obj.name() + " names no type; it is left out");
    return;
  }
  bool isOverride = false;
  if (const Json* v = JsonValue::Member(entry, "override"); v && !JsonValue::To(*v, isOverride))
    Log::Error("damaged field " + type + ".override on " + obj.name() + ": not true or false; added as a component of its own");
  // An override that finds no component of its type falls through and is added as a new component.
  if (isOverride && Override(obj, entry)) return;
  std::unique_ptr<Component> comp = _registry.Create(type);
  if (!comp) {
    Log::Error("unknown component type \"" + type + "\" on " + obj.name());
    return;
  }
  // The reader keeps a reference to this list, so it must outlive the reader; it can be empty
  // because no object reference is resolved here.
  static const std::vector<SceneObject*> kNoTops;
  ContentReader r(entry, obj, kNoTops);
  bool enabled = comp->enabled();
  r.Get("enabled", enabled);
  if (r.Has("enabled")) comp->SetEnabled(enabled);
  Component& added = obj.AddComponent(std::move(comp));
  _pending.push_back({&added, NodeRef(ref, &entry), &obj});
}

// Merges by top-level key: speed 5 laid over { speed: 2, mass: 1 } gives speed 5 and mass 1, while
// a nested object or list is replaced whole. Only components still waiting in _pending can be
// found.
bool ContentLoader::Override(SceneObject& obj, const Json& fields) {
  std::string type = fields.value("type", std::string());
  for (Pending& p : _pending) {
    if (p.owner != &obj || p.fields->value("type", std::string()) != type) continue;
    Json merged = *p.fields;
    for (auto& [key, value] : fields.items())
      if (key != "override") merged[key] = value;
    static const std::vector<SceneObject*> kNoTops;
    ContentReader r(fields, obj, kNoTops);
    bool enabled = p.component->enabled();
    r.Get("enabled", enabled);
    if (r.Has("enabled")) p.component->SetEnabled(enabled);
    // The merged fields become a document of their own, as the queued one is const and may be
    // shared.
    p.fields = std::make_shared<const Json>(std::move(merged));
    return true;
  }
  return false;
}

// A template is built first and the node is then applied on top, so the template's components are
// already queued when the node's overrides look for them. If the template cannot be built, the
// object is dropped along with the node's children.
std::unique_ptr<SceneObject> ContentLoader::Build(const NodeRef& ref, int depth) {
  const Json& node = *ref;
  if (depth > kMaxDepth || !node.is_object()) {
    Log::Error("content object nested too deep or malformed");
    return nullptr;
  }
  std::unique_ptr<SceneObject> obj;
  std::string templateName;
  const Json* t = JsonValue::Member(node, "template");
  if (t && !JsonValue::To(*t, templateName)) Log::Error("a content object's template is not a name; it is left out");
  if (!templateName.empty()) {
    auto doc = LoadTemplate(templateName);
    if (!doc) return nullptr;
    obj = Build(std::make_shared<const Json>(std::move(*doc)), depth + 1);
    if (!obj) return nullptr;
  } else {
    obj = std::make_unique<SceneObject>("Object");
  }
  ApplyNode(*obj, ref, depth);
  return obj;
}

// Name, flags and pose are taken as they are now, but a component starts again from its authored
// fields; of its present state only the enabled flag carries over. Children below the depth limit
// are left out without a log entry.
std::unique_ptr<SceneObject> ContentLoader::Copy(const SceneObject& original, int depth) {
  if (depth > kMaxDepth) return nullptr;
  auto obj = std::make_unique<SceneObject>(original.name());
  obj->SetActive(original.activeSelf());
  obj->SetLayer(original.layer());
  obj->SetTag(original.tag());
  const Transform& from = original.transform();
  obj->transform().SetLocalPosition(from.localPosition());
  obj->transform().SetLocalRotation(from.localRotation());
  obj->transform().SetLocalScale(from.localScale());
  for (auto& c : original.components()) {
    if (c->isDestroyed()) continue;
    const NodeRef& fields = c->content();
    std::unique_ptr<Component> comp = fields ? _registry.Create(fields->value("type", std::string())) : nullptr;
    if (!comp) {
      Log::Warning("copy of " + original.name() + ": a component made in code is left out");
      continue;
    }
    comp->SetEnabled(c->enabled());
    Component& added = obj->AddComponent(std::move(comp));
    _pending.push_back({&added, fields, obj.get()});
  }
  for (auto& child : original.children())
    if (!child->isDestroyed())
      if (auto built = Copy(*child, depth + 1)) obj->AttachChild(std::move(built));
  return obj;
}

std::vector<std::unique_ptr<SceneObject>> ContentLoader::BuildObjects(const Json& list) {
  std::vector<std::unique_ptr<SceneObject>> out;
  if (!list.is_array()) return out;
  // The list is copied because components keep pointers into it that outlast the caller's
  // document.
  auto doc = std::make_shared<const Json>(list);
  for (const Json& node : *doc)
    if (auto o = Build(NodeRef(doc, &node), 0)) out.push_back(std::move(o));
  std::vector<SceneObject*> tops;
  for (auto& o : out) tops.push_back(o.get());
  ReadAll(tops);
  return out;
}

std::unique_ptr<SceneObject> ContentLoader::BuildTemplate(const std::string& name) {
  // Wrapping the name in a node of its own sends it through the same path as a template named in
  // content.
  auto o = Build(std::make_shared<const Json>(Json{{"template", name}}), 0);
  if (o) ReadAll({o.get()});
  return o;
}

std::unique_ptr<SceneObject> ContentLoader::BuildCopy(const SceneObject& original) {
  auto o = Copy(original, 0);
  if (o) ReadAll({o.get()});
  return o;
}

// Runs once all trees of the build exist. SetContent stores the fields that a later Copy needs to
// make the component again.
void ContentLoader::ReadAll(const std::vector<SceneObject*>& tops) {
  for (const Pending& p : _pending) {
    ContentReader reader(*p.fields, *p.owner, tops);
    p.component->Read(reader);
    p.component->SetContent(p.fields);
  }
  _pending.clear();
}

}  // namespace platform
