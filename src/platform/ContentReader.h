#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "platform/JsonValue.h"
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

  // The fields as authored. Read them through Field, List, Map, Get and Entry, which take a
  // damaged value as such; the library's own value(), get() and at() throw on a wrong type.
  const Json& json() const { return _fields; }
  SceneObject& owner() const { return _owner; }
  bool Has(const char* key) const { return Field(key) != nullptr; }
  // The authored value of key; null when missing or null (or when these fields are no object).
  const Json* Field(const char* key) const { return JsonValue::Member(_fields, key); }
  // The value of key when it is a list; null when missing, and logged as damaged when it is
  // anything else.
  const Json* List(const char* key) const;
  // The same for an object of named values ({ "_Name": value }).
  const Json* Map(const char* key) const;
  // A reader of one entry of a list (or of a nested object) for the same owner; an entry that
  // is no object has no fields.
  ContentReader Entry(const Json& fields) const { return ContentReader(fields, _owner, _tops); }

  // A value of the wrong type or out of the field's range is damaged: it is logged and the
  // field keeps its value.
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
    const Json* list = List(key);
    if (!list) return;
    out.clear();
    for (auto& p : *list) {
      SceneObject* o = p.is_string() ? Resolve(p.get<std::string>()) : nullptr;
      T* t = o ? o->GetComponent<T>() : nullptr;
      if (t) out.push_back(t);
      else Warn(key);
    }
  }

  // Parses a colour written "RRGGBB" or "RRGGBBAA" (with or without "#"), or as [r, g, b, a].
  static bool ParseColor(const Json& value, Color& out);

  // Logs that the value of key is damaged (not what was expected) and the default is kept.
  void Damaged(const char* key, const char* expected) const;

 private:
  template <class T>
  void Scalar(const char* key, T& out) const;
  template <class T>
  void Items(const char* key, std::vector<T>& out) const;
  template <int N, class V>
  void Components(const char* key, V& out) const;
  bool ReadEnum(const char* key, int& value, std::initializer_list<const char*> names) const;
  void Warn(const char* key) const;

  const Json& _fields;
  SceneObject& _owner;
  const std::vector<SceneObject*>& _tops;
};

}  // namespace platform
