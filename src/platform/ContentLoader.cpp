#include "platform/ContentLoader.h"

#include <list>

#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/Content.h"
#include "platform/ContentReader.h"
#include "platform/JsonValue.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace platform {

namespace {
constexpr int kMaxDepth = 64;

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

void ContentLoader::ApplyNode(SceneObject& obj, const Json& node, int depth) {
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
  Vector3 position = t.localPosition(), rotation = t.localEulerAngles(), scale = t.localScale();
  r.Get("position", position);
  r.Get("rotation", rotation);
  r.Get("scale", scale);
  if (r.Has("position")) t.SetLocalPosition(position);
  if (r.Has("rotation")) t.SetLocalEulerAngles(rotation);
  if (r.Has("scale")) t.SetLocalScale(scale);
  if (const Json* components = r.List("components"))
    for (const Json& c : *components) AddComponent(obj, c);
  if (const Json* children = r.List("children"))
    for (const Json& child : *children)
      if (auto built = Build(child, depth + 1)) obj.AttachChild(std::move(built));
}

void ContentLoader::AddComponent(SceneObject& obj, const Json& entry) {
  std::string type;
  if (const Json* v = JsonValue::Member(entry, "type")) JsonValue::To(*v, type);
  if (type.empty()) {
    Log::Error("a component of " + obj.name() + " names no type; it is left out");
    return;
  }
  std::unique_ptr<Component> comp = _registry.Create(type);
  if (!comp) {
    Log::Error("unknown component type \"" + type + "\" on " + obj.name());
    return;
  }
  static const std::vector<SceneObject*> kNoTops;
  ContentReader r(entry, obj, kNoTops);
  bool enabled = comp->enabled();
  r.Get("enabled", enabled);
  if (r.Has("enabled")) comp->SetEnabled(enabled);
  Component& ref = obj.AddComponent(std::move(comp));
  _pending.push_back({&ref, &entry, &obj});
}

std::unique_ptr<SceneObject> ContentLoader::Build(const Json& node, int depth) {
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
    _documents.push_back(std::move(*doc));
    obj = Build(_documents.back(), depth + 1);
    if (!obj) return nullptr;
  } else {
    obj = std::make_unique<SceneObject>("Object");
  }
  ApplyNode(*obj, node, depth);
  return obj;
}

std::vector<std::unique_ptr<SceneObject>> ContentLoader::BuildObjects(const Json& list) {
  std::vector<std::unique_ptr<SceneObject>> out;
  if (!list.is_array()) return out;
  for (const Json& node : list)
    if (auto o = Build(node, 0)) out.push_back(std::move(o));
  std::vector<SceneObject*> tops;
  for (auto& o : out) tops.push_back(o.get());
  ReadAll(tops);
  return out;
}

std::unique_ptr<SceneObject> ContentLoader::BuildTemplate(const std::string& name) {
  Json node = {{"template", name}};
  auto o = Build(node, 0);
  if (o) ReadAll({o.get()});
  return o;
}

void ContentLoader::ReadAll(const std::vector<SceneObject*>& tops) {
  for (const Pending& p : _pending) {
    ContentReader reader(*p.fields, *p.owner, tops);
    p.component->Read(reader);
  }
  _pending.clear();
}

}  // namespace platform
