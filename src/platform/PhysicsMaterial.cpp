/*
 * Reads surface materials from JSON and blends the values of two touching ones. The reading
 * helpers report success for a missing key and failure for an unusable value, and leave the field
 * alone in both cases, so FromJson can start from a default material and count the failures.
 */
#include "platform/PhysicsMaterial.h"

#include <algorithm>
#include <string>

#include "platform/JsonValue.h"
#include "platform/Log.h"

namespace platform {

namespace {
// The position of a name in the list is cast to the enum, so the list must keep the enum's order.
// Names match by exact case.
bool ReadCombine(const Json& j, const char* key, PhysicsCombine& out) {
  const Json* v = JsonValue::Member(j, key);
  if (!v) return true;
  static const char* const names[] = {"Average", "Minimum", "Multiply", "Maximum"};
  std::string name;
  if (!JsonValue::To(*v, name)) return false;
  for (int i = 0; i < 4; ++i)
    if (name == names[i]) {
      out = static_cast<PhysicsCombine>(i);
      return true;
    }
  return false;
}

// A number outside the range is clamped and still counts as good: a bounciness of 1.5 becomes 1
// with no warning.
bool ReadNumber(const Json& j, const char* key, float& out, float lo, float hi) {
  const Json* v = JsonValue::Member(j, key);
  if (!v) return true;
  float read = 0;
  if (!JsonValue::To(*v, read)) return false;
  out = std::clamp(read, lo, hi);
  return true;
}
}  // namespace

float PhysicsMaterial::Combine(float a, PhysicsCombine ruleA, float b, PhysicsCombine ruleB) {
  // The larger enum value is the later rule. For 0.4 with Average and 0.6 with Maximum, Maximum
  // applies and gives 0.6; with Average on both sides the result is 0.5.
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
  // Every field is read, so that one damaged value keeps only its own default.
  int damaged = !ReadNumber(j, "friction", m->friction, 0, 100);
  damaged += !ReadNumber(j, "bounciness", m->bounciness, 0, 1);
  damaged += !ReadCombine(j, "frictionCombine", m->frictionCombine);
  damaged += !ReadCombine(j, "bounceCombine", m->bounceCombine);
  if (damaged > 0) Log::Warning("physics material has a bad value; the default is kept for it");
  return m;
}

}  // namespace platform
