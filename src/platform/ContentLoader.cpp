#include "platform/ContentLoader.h"


#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/Content.h"
#include "platform/ContentReader.h"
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

Vector3 ReadVec3(const Json& j, Vector3 fallback) {
  if (j.is_number()) return Vector3(j.get<float>());
  if (!j.is_array()) return fallback;
  for (int i = 0; i < 3 && i < static_cast<int>(j.size()); ++i)
    if (j[i].is_number()) fallback[i] = j[i].get<float>();
  return fallback;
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

void ContentLoader::ApplyNode(SceneObject& obj, const NodeRef& ref, int depth) {
  const Json& node = *ref;
  Transform& t = obj.transform();
  if (node.contains("name") && node["name"].is_string()) obj.SetName(node["name"].get<std::string>());
  if (node.contains("active") && node["active"].is_boolean()) obj.SetActive(node["active"].get<bool>());
  if (node.contains("layer") && node["layer"].is_number_integer()) obj.SetLayer(node["layer"].get<int>());
  if (node.contains("tag") && node["tag"].is_string()) obj.SetTag(node["tag"].get<std::string>());
  if (node.contains("position")) t.SetLocalPosition(ReadVec3(node["position"], t.localPosition()));
  if (node.contains("rotation")) t.SetLocalEulerAngles(ReadVec3(node["rotation"], t.localEulerAngles()));
  if (node.contains("scale")) t.SetLocalScale(ReadVec3(node["scale"], t.localScale()));
  if (node.contains("components") && node["components"].is_array()) {
    for (const Json& c : node["components"]) {
      std::string type = c.value("type", std::string());
      if (c.value("override", false) && Override(obj, c)) continue;
      std::unique_ptr<Component> comp = _registry.Create(type);
      if (!comp) {
        Log::Error("unknown component type \"" + type + "\" on " + obj.name());
        continue;
      }
      if (c.contains("enabled") && c["enabled"].is_boolean()) comp->SetEnabled(c["enabled"].get<bool>());
      Component& added = obj.AddComponent(std::move(comp));
      _pending.push_back({&added, NodeRef(ref, &c), &obj});
    }
  }
  if (node.contains("children") && node["children"].is_array())
    for (const Json& child : node["children"]) {
      auto built = Build(NodeRef(ref, &child), depth + 1);
      if (!built) continue;
      SceneObject* parent = &obj;
      if (child.contains("parent") && child["parent"].is_string()) {
        Transform* below = obj.transform().Find(child["parent"].get<std::string>());
        if (below) parent = &below->object();
        else Log::Warning("no " + child["parent"].get<std::string>() + " below " + obj.name() + " to put a child in");
      }
      parent->AttachChild(std::move(built));
    }
}

bool ContentLoader::Override(SceneObject& obj, const Json& fields) {
  std::string type = fields.value("type", std::string());
  for (Pending& p : _pending) {
    if (p.owner != &obj || p.fields->value("type", std::string()) != type) continue;
    Json merged = *p.fields;
    for (auto& [key, value] : fields.items())
      if (key != "override") merged[key] = value;
    if (fields.contains("enabled") && fields["enabled"].is_boolean()) p.component->SetEnabled(fields["enabled"].get<bool>());
    p.fields = std::make_shared<const Json>(std::move(merged));
    return true;
  }
  return false;
}

std::unique_ptr<SceneObject> ContentLoader::Build(const NodeRef& ref, int depth) {
  const Json& node = *ref;
  if (depth > kMaxDepth || !node.is_object()) {
    Log::Error("content object nested too deep or malformed");
    return nullptr;
  }
  std::unique_ptr<SceneObject> obj;
  if (node.contains("template") && node["template"].is_string()) {
    auto doc = LoadTemplate(node["template"].get<std::string>());
    if (!doc) return nullptr;
    obj = Build(std::make_shared<const Json>(std::move(*doc)), depth + 1);
    if (!obj) return nullptr;
  } else {
    obj = std::make_unique<SceneObject>("Object");
  }
  ApplyNode(*obj, ref, depth);
  return obj;
}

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
  auto doc = std::make_shared<const Json>(list);
  for (const Json& node : *doc)
    if (auto o = Build(NodeRef(doc, &node), 0)) out.push_back(std::move(o));
  std::vector<SceneObject*> tops;
  for (auto& o : out) tops.push_back(o.get());
  ReadAll(tops);
  return out;
}

std::unique_ptr<SceneObject> ContentLoader::BuildTemplate(const std::string& name) {
  auto o = Build(std::make_shared<const Json>(Json{{"template", name}}), 0);
  if (o) ReadAll({o.get()});
  return o;
}

std::unique_ptr<SceneObject> ContentLoader::BuildCopy(const SceneObject& original) {
  auto o = Copy(original, 0);
  if (o) ReadAll({o.get()});
  return o;
}

void ContentLoader::ReadAll(const std::vector<SceneObject*>& tops) {
  for (const Pending& p : _pending) {
    ContentReader reader(*p.fields, *p.owner, tops);
    p.component->Read(reader);
    p.component->SetContent(p.fields);
  }
  _pending.clear();
}

}  // namespace platform
