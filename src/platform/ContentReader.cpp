#include "platform/ContentReader.h"

#include <cstring>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace platform {

namespace {
template <class T>
bool Number(const Json& j, const char* key, T& out) {
  if (!j.contains(key) || !j[key].is_number()) return false;
  out = j[key].get<T>();
  return true;
}

template <int N, class V>
void ReadVector(const Json& j, const char* key, V& out) {
  if (!j.contains(key)) return;
  const Json& a = j[key];
  if (a.is_number()) {
    for (int i = 0; i < N; ++i) out[i] = a.get<float>();
    return;
  }
  if (!a.is_array()) return;
  for (int i = 0; i < N && i < static_cast<int>(a.size()); ++i)
    if (a[i].is_number()) out[i] = a[i].get<float>();
}
}  // namespace

void ContentReader::Get(const char* key, bool& out) const {
  if (Has(key) && _fields[key].is_boolean()) out = _fields[key].get<bool>();
}
void ContentReader::Get(const char* key, int& out) const { Number(_fields, key, out); }
void ContentReader::Get(const char* key, float& out) const { Number(_fields, key, out); }
void ContentReader::Get(const char* key, double& out) const { Number(_fields, key, out); }
void ContentReader::Get(const char* key, std::string& out) const {
  if (Has(key) && _fields[key].is_string()) out = _fields[key].get<std::string>();
}
void ContentReader::Get(const char* key, Vector2& out) const { ReadVector<2>(_fields, key, out); }
void ContentReader::Get(const char* key, Vector3& out) const { ReadVector<3>(_fields, key, out); }
void ContentReader::Get(const char* key, Vector4& out) const { ReadVector<4>(_fields, key, out); }
void ContentReader::Get(const char* key, Color& out) const {
  if (Has(key) && !ParseColor(_fields[key], out)) Log::Warning(std::string("bad colour in field ") + key);
}

void ContentReader::Get(const char* key, std::vector<float>& out) const {
  if (!Has(key) || !_fields[key].is_array()) return;
  out.clear();
  for (auto& v : _fields[key])
    if (v.is_number()) out.push_back(v.get<float>());
}
void ContentReader::Get(const char* key, std::vector<int>& out) const {
  if (!Has(key) || !_fields[key].is_array()) return;
  out.clear();
  for (auto& v : _fields[key])
    if (v.is_number()) out.push_back(v.get<int>());
}
void ContentReader::Get(const char* key, std::vector<std::string>& out) const {
  if (!Has(key) || !_fields[key].is_array()) return;
  out.clear();
  for (auto& v : _fields[key])
    if (v.is_string()) out.push_back(v.get<std::string>());
}

bool ContentReader::ParseColor(const Json& value, Color& out) {
  if (value.is_array() && value.size() >= 3) {
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < 4 && i < value.size(); ++i) {
      if (!value[i].is_number()) return false;
      c[i] = value[i].get<float>();
    }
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
    if (!end || *end) return false;
  }
  out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  return true;
}

bool ContentReader::ReadEnum(const char* key, int& value, std::initializer_list<const char*> names) const {
  if (!Has(key)) return false;
  const Json& v = _fields[key];
  if (v.is_number_integer()) {
    value = v.get<int>();
    return true;
  }
  if (!v.is_string()) return false;
  int i = 0;
  for (const char* n : names) {
    if (v.get<std::string>() == n) {
      value = i;
      return true;
    }
    ++i;
  }
  Log::Warning(std::string("unknown value for field ") + key + ": " + v.get<std::string>());
  return false;
}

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
  for (SceneObject* top : _tops) {
    if (top->name() != first) continue;
    if (slash == std::string::npos) return top;
    if (Transform* t = top->transform().Find(rest.substr(slash + 1))) return &t->object();
  }
  if (Scene* s = _owner.scene()) return s->Find(rest);
  // A copy is read before it is placed: outside references point where the original's did.
  return Engine::current ? Engine::current->Find(rest) : nullptr;
}

SceneObject* ContentReader::Object(const char* key) const {
  if (!Has(key) || !_fields[key].is_string()) return nullptr;
  return Resolve(_fields[key].get<std::string>());
}

void ContentReader::Warn(const char* key) const {
  Log::Warning("unresolved reference " + std::string(key) + " on " + _owner.name());
}

}  // namespace platform
