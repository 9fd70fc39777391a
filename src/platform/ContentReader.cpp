/*
 * Reads typed values and object references from one component's JSON fields. The Get overloads
 * pass through a few shared helpers that look the key up, convert the value and log a damaged one,
 * so bad content costs a single field and not the whole load. Reference paths go through Resolve,
 * which searches the trees being built before any scene.
 */
#include "platform/ContentReader.h"

#include <cstring>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace platform {

const Json* ContentReader::List(const char* key) const {
  const Json* v = Field(key);
  if (v && !v->is_array()) {
    Damaged(key, "a list");
    return nullptr;
  }
  return v;
}

const Json* ContentReader::Map(const char* key) const {
  const Json* v = Field(key);
  if (v && !v->is_object()) {
    Damaged(key, "an object of named values");
    return nullptr;
  }
  return v;
}

template <class T>
void ContentReader::Scalar(const char* key, T& out) const {
  const Json* v = Field(key);
  if (v && !JsonValue::To(*v, out)) Damaged(key, JsonValue::Expected(out));
}

// A list replaces the field's list; entries of the wrong type are left out.
template <class T>
void ContentReader::Items(const char* key, std::vector<T>& out) const {
  const Json* list = List(key);
  if (!list) return;
  // Cleared only once the value is known to be a list, so a damaged field keeps its default while
  // an empty list really empties it.
  out.clear();
  T item{};
  for (const Json& v : *list) {
    if (JsonValue::To(v, item)) out.push_back(item);
    else Damaged(key, JsonValue::Expected(item));
  }
}

// A vector is [x, y, ...] (missing components keep their value) or one number for all.
template <int N, class V>
void ContentReader::Components(const char* key, V& out) const {
  const Json* v = Field(key);
  if (!v) return;
  float all = 0;
  if (JsonValue::To(*v, all)) {
    // A single number fills every component, so a scale of 2 becomes (2, 2, 2).
    for (int i = 0; i < N; ++i) out[i] = all;
    return;
  }
  if (!v->is_array()) return Damaged(key, "a list of numbers");
  // Each entry stands alone: [1, "x", 3] over (0, 0, 0) logs the middle one and gives (1, 0, 3).
  // Entries beyond N are ignored.
  for (int i = 0; i < N && i < static_cast<int>(v->size()); ++i)
    if (!JsonValue::To((*v)[i], out[i])) Damaged(key, "a list of numbers");
}

void ContentReader::Get(const char* key, bool& out) const { Scalar(key, out); }
void ContentReader::Get(const char* key, int& out) const { Scalar(key, out); }
void ContentReader::Get(const char* key, float& out) const { Scalar(key, out); }
void ContentReader::Get(const char* key, double& out) const { Scalar(key, out); }
void ContentReader::Get(const char* key, std::string& out) const { Scalar(key, out); }
void ContentReader::Get(const char* key, Vector2& out) const { Components<2>(key, out); }
void ContentReader::Get(const char* key, Vector3& out) const { Components<3>(key, out); }
void ContentReader::Get(const char* key, Vector4& out) const { Components<4>(key, out); }
void ContentReader::Get(const char* key, Color& out) const {
  if (const Json* v = Field(key); v && !ParseColor(*v, out)) Damaged(key, "a colour");
}
void ContentReader::Get(const char* key, std::vector<float>& out) const { Items(key, out); }
void ContentReader::Get(const char* key, std::vector<int>& out) const { Items(key, out); }
void ContentReader::Get(const char* key, std::vector<std::string>& out) const { Items(key, out); }

// List values are taken unscaled, while hex pairs are divided by 255: "#FF8000" gives about (1,
// 0.5, 0, 1). Alpha is 1 when left out. The colour is written only after every part has parsed, so
// a failure leaves it unchanged.
bool ContentReader::ParseColor(const Json& value, Color& out) {
  if (value.is_array() && value.size() >= 3) {
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < 4 && i < value.size(); ++i)
      if (!JsonValue::To(value[i], c[i])) return false;
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  if (!value.is_string()) return false;
  std::string s = value.get<std::string>();
  if (!s.empty() && s[0] == '#') s.erase(0, 1);
  if (s.size() != 6 && s.size() != 8) return false;
  unsigned v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < s.size() / 2; ++i) {
    char* end = nullptr;
    std::string byte = s.substr(i * 2, 2);
    v[i] = static_cast<unsigned>(std::strtoul(byte.c_str(), &end, 16));
    // The end pointer stops at the first character that is not a hex digit, so anything left over
    // means a malformed pair.
    if (!end || *end) return false;
  }
  out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  return true;
}

// Returns true only when value was set, which GetEnum relies on to keep its default. With the
// names { "Off", "On" }, both "On" and 1 give 1, while 2 is out of range and logged as damaged.
// Names must match exactly, including case.
bool ContentReader::ReadEnum(const char* key, int& value, std::initializer_list<const char*> names) const {
  const Json* v = Field(key);
  if (!v) return false;
  int number = 0;
  if (JsonValue::To(*v, number)) {
    if (number >= 0 && number < static_cast<int>(names.size())) {
      value = number;
      return true;
    }
    Damaged(key, "one of its names or their numbers");
    return false;
  }
  std::string name;
  if (!JsonValue::To(*v, name)) {
    Damaged(key, "one of its names or their numbers");
    return false;
  }
  int i = 0;
  for (const char* n : names) {
    if (name == n) {
      value = i;
      return true;
    }
    ++i;
  }
  Log::Warning(std::string("unknown value for field ") + key + ": " + name);
  return false;
}

// Returns null for an empty path or one that leads nowhere, and logs neither. "/Top/a/b" splits
// into the top-level name "Top" and the path "a/b" below it.
SceneObject* ContentReader::Resolve(const std::string& path) const {
  if (path.empty()) return nullptr;
  if (path == ".") return &_owner;
  if (path[0] != '/') {
    Transform* t = _owner.transform().Find(path);
    return t ? &t->object() : nullptr;
  }
  std::string rest = path.substr(1);
  size_t slash = rest.find('/');
  std::string first = rest.substr(0, slash);
  // Several top objects may share a name, so a failed search below one goes on to the next.
  for (SceneObject* top : _tops) {
    if (top->name() != first) continue;
    if (slash == std::string::npos) return top;
    if (Transform* t = top->transform().Find(rest.substr(slash + 1))) return &t->object();
  }
  // An owner already in a scene gets that scene's answer even when it is null; the engine is asked
  // only for an owner without one.
  if (Scene* s = _owner.scene()) return s->Find(rest);
  // A copy is read before it is placed: outside references point where the original's did.
  return Engine::current ? Engine::current->Find(rest) : nullptr;
}

// A missing key, a damaged value and an empty path all give null, so a caller that must tell them
// apart has to check Has first, as Ref does.
SceneObject* ContentReader::Object(const char* key) const {
  std::string path;
  const Json* v = Field(key);
  if (v && !JsonValue::To(*v, path)) Damaged(key, "the path of an object");
  return path.empty() ? nullptr : Resolve(path);
}

// This only logs; the default survives because the callers leave their output alone after a failed
// conversion.
void ContentReader::Damaged(const char* key, const char* expected) const {
  Log::Warning("damaged field " + std::string(key) + " on " + _owner.name() + " (expected " + expected +
               "); its default is kept");
}

void ContentReader::Warn(const char* key) const {
  Log::Warning("unresolved reference " + std::string(key) + " on " + _owner.name());
}

}  // namespace platform
