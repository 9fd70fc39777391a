#include "platform/PhysicsMaterial.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"

namespace platform {

namespace {
bool ReadCombine(const Json& j, const char* key, PhysicsCombine& out) {
  if (!j.contains(key)) return true;
  static const char* const names[] = {"Average", "Minimum", "Multiply", "Maximum"};
  const Json& v = j[key];
  for (int i = 0; i < 4; ++i)
    if (v.is_string() && v.get<std::string>() == names[i]) {
      out = static_cast<PhysicsCombine>(i);
      return true;
    }
  return false;
}

bool ReadNumber(const Json& j, const char* key, float& out, float lo, float hi) {
  if (!j.contains(key)) return true;
  if (!j[key].is_number()) return false;
  out = std::clamp(j[key].get<float>(), lo, hi);
  return true;
}
}  // namespace

float PhysicsMaterial::Combine(float a, PhysicsCombine ruleA, float b, PhysicsCombine ruleB) {
  switch (std::max(ruleA, ruleB)) {
    case PhysicsCombine::Average: return (a + b) * 0.5f;
    case PhysicsCombine::Minimum: return std::min(a, b);
    case PhysicsCombine::Multiply: return a * b;
    case PhysicsCombine::Maximum: return std::max(a, b);
  }
  return (a + b) * 0.5f;
}

float PhysicsMaterial::CombinedFriction(const PhysicsMaterial& a, const PhysicsMaterial& b) {
  return Combine(a.friction, a.frictionCombine, b.friction, b.frictionCombine);
}

float PhysicsMaterial::CombinedBounciness(const PhysicsMaterial& a, const PhysicsMaterial& b) {
  return Combine(a.bounciness, a.bounceCombine, b.bounciness, b.bounceCombine);
}

const PhysicsMaterial& PhysicsMaterial::Default() {
  static const PhysicsMaterial material;
  return material;
}

std::shared_ptr<PhysicsMaterial> PhysicsMaterial::FromJson(const Json& j) {
  auto m = std::make_shared<PhysicsMaterial>();
  if (!j.is_object()) {
    Log::Warning("physics material is not an object; the default is used");
    return m;
  }
  bool ok = ReadNumber(j, "friction", m->friction, 0, 100) & ReadNumber(j, "bounciness", m->bounciness, 0, 1) &
            ReadCombine(j, "frictionCombine", m->frictionCombine) & ReadCombine(j, "bounceCombine", m->bounceCombine);
  if (!ok) Log::Warning("physics material has a bad value; the default is kept for it");
  return m;
}

}  // namespace platform
