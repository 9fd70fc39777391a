#include "platform/ContentLoader.h"

#include <list>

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

void ContentLoader::ApplyNode(SceneObject& obj, const Json& node, int depth) {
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
      std::unique_ptr<Component> comp = _registry.Create(type);
      if (!comp) {
        Log::Error("unknown component type \"" + type + "\" on " + obj.name());
        continue;
      }
      if (c.contains("enabled") && c["enabled"].is_boolean()) comp->SetEnabled(c["enabled"].get<bool>());
      Component& ref = obj.AddComponent(std::move(comp));
      _pending.push_back({&ref, &c, &obj});
    }
  }
  if (node.contains("children") && node["children"].is_array())
    for (const Json& child : node["children"])
      if (auto built = Build(child, depth + 1)) obj.AttachChild(std::move(built));
}

std::unique_ptr<SceneObject> ContentLoader::Build(const Json& node, int depth) {
  if (depth > kMaxDepth || !node.is_object()) {
    Log::Error("content object nested too deep or malformed");
    return nullptr;
  }
  std::unique_ptr<SceneObject> obj;
  if (node.contains("template") && node["template"].is_string()) {
    auto doc = LoadTemplate(node["template"].get<std::string>());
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
