#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "platform/Math.h"
#include "platform/SceneObject.h"

namespace platform {

// Reads one component's authored fields. Object references are paths: "a/b" below the
// component's own object, "." the object itself, "/Top/a/b" from a top-level object of the
// content being built (or of the scene). Missing keys leave the field as it is.
class ContentReader {
 public:
  ContentReader(const Json& fields, SceneObject& owner, const std::vector<SceneObject*>& tops)
      : _fields(fields), _owner(owner), _tops(tops) {}

  const Json& json() const { return _fields; }
  SceneObject& owner() const { return _owner; }
  bool Has(const char* key) const { return _fields.contains(key) && !_fields[key].is_null(); }

  void Get(const char* key, bool& out) const;
  void Get(const char* key, int& out) const;
  void Get(const char* key, float& out) const;
  void Get(const char* key, double& out) const;
  void Get(const char* key, std::string& out) const;
  void Get(const char* key, Vector2& out) const;
  void Get(const char* key, Vector3& out) const;
  void Get(const char* key, Vector4& out) const;
  void Get(const char* key, Color& out) const;
  void Get(const char* key, std::vector<float>& out) const;
  void Get(const char* key, std::vector<int>& out) const;
  void Get(const char* key, std::vector<std::string>& out) const;

  // An enumeration written as its name (one of names, in value order) or as its number.
  template <class E>
  void GetEnum(const char* key, E& out, std::initializer_list<const char*> names) const {
    int v = static_cast<int>(out);
    if (ReadEnum(key, v, names)) out = static_cast<E>(v);
  }

  SceneObject* Resolve(const std::string& path) const;
  SceneObject* Object(const char* key) const;
  template <class T>
  void Ref(const char* key, T*& out) const {
    if (!Has(key)) return;
    SceneObject* o = Object(key);
    out = o ? o->GetComponent<T>() : nullptr;
    if (!out) Warn(key);
  }
  template <class T>
  void Refs(const char* key, std::vector<T*>& out) const {
    if (!Has(key) || !_fields[key].is_array()) return;
    out.clear();
    for (auto& p : _fields[key]) {
      SceneObject* o = p.is_string() ? Resolve(p.get<std::string>()) : nullptr;
      T* t = o ? o->GetComponent<T>() : nullptr;
      if (t) out.push_back(t);
      else Warn(key);
    }
  }

  // Parses a colour written "RRGGBB" or "RRGGBBAA" (with or without "#"), or as [r, g, b, a].
  static bool ParseColor(const Json& value, Color& out);

 private:
  bool ReadEnum(const char* key, int& value, std::initializer_list<const char*> names) const;
  void Warn(const char* key) const;

  const Json& _fields;
  SceneObject& _owner;
  const std::vector<SceneObject*>& _tops;
};

}  // namespace platform
