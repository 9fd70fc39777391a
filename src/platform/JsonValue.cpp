/*
 * Converts parsed JSON values to C++ types, checking type and range before each write so that a
 * refused value leaves the target untouched. Both integer reads go through Whole, and the float
 * read goes through the double one and then narrows.
 */
#include "platform/JsonValue.h"

#include <cmath>
#include <limits>

namespace platform {

namespace {
// A whole number as the parser stored it, or nothing for fractions and values past 64 bits.
bool Whole(const Json& value, std::int64_t& out) {
  // Tested first because the library's is_number_integer is also true for unsigned values, and
  // those above the signed maximum must be refused.
  if (value.is_number_unsigned()) {
    auto u = value.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
    out = static_cast<std::int64_t>(u);
    return true;
  }
  if (value.is_number_integer()) {
    out = value.get<std::int64_t>();
    return true;
  }
  if (!value.is_number_float()) return false;
  double d = value.get<double>();
  // 2^63 is the first double past the range; the lowest, -2^63, is exact.
  constexpr double kLimit = 9223372036854775808.0;
  // Accepts 3.0 as 3 and refuses 3.5. The range is checked before the cast, which is undefined for
  // a double outside it.
  if (!std::isfinite(d) || d != std::floor(d) || d >= kLimit || d < -kLimit) return false;
  out = static_cast<std::int64_t>(d);
  return true;
}
}  // namespace

const Json* JsonValue::Member(const Json& node, const char* key) {
  if (!node.is_object()) return nullptr;
  auto it = node.find(key);
  // A null member counts as missing, so Get returns its fallback.
  if (it == node.end() || it->is_null()) return nullptr;
  return &*it;
}

bool JsonValue::To(const Json& value, bool& out) {
  if (!value.is_boolean()) return false;
  out = value.get<bool>();
  return true;
}

bool JsonValue::To(const Json& value, std::int64_t& out) { return Whole(value, out); }

bool JsonValue::To(const Json& value, int& out) {
  std::int64_t v = 0;
  if (!Whole(value, v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(v);
  return true;
}

bool JsonValue::To(const Json& value, double& out) {
  if (!value.is_number()) return false;
  double d = value.get<double>();
  if (!std::isfinite(d)) return false;
  out = d;
  return true;
}

bool JsonValue::To(const Json& value, float& out) {
  double d = 0;
  // 1e39 is a finite double but too large for a float, so it is refused.
  if (!To(value, d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(d);
  return true;
}

bool JsonValue::To(const Json& value, std::string& out) {
  if (!value.is_string()) return false;
  out = value.get<std::string>();
  return true;
}

}  // namespace platform
