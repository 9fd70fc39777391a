#pragma once
#include <cstdint>
#include <string>

#include "platform/Json.h"

namespace platform {

// Typed reads of parsed JSON that never throw and never convert out of range. The library's own
// value() and get() throw on a wrong type and leave a number too large for its target undefined;
// these take such a value as absent and leave the target as it was, so that a reader of
// authored content or user data can log it and keep its default.
class JsonValue {
 public:
  // The value of key in an object; null when node is no object, lacks the key or holds null.
  static const Json* Member(const Json& node, const char* key);

  // True, with out set, when value has the target's type and fits it.
  static bool To(const Json& value, bool& out);
  static bool To(const Json& value, int& out);  // a whole number within int
  static bool To(const Json& value, std::int64_t& out);
  static bool To(const Json& value, float& out);  // a finite number within float
  static bool To(const Json& value, double& out);
  static bool To(const Json& value, std::string& out);

  // What To expects of a target of that type, for messages.
  static const char* Expected(const bool&) { return "true or false"; }
  static const char* Expected(const int&) { return "a whole number"; }
  static const char* Expected(const std::int64_t&) { return "a whole number"; }
  static const char* Expected(const float&) { return "a number"; }
  static const char* Expected(const double&) { return "a number"; }
  static const char* Expected(const std::string&) { return "a text"; }

  // The member read as T, or fallback when it is missing, of another type or out of range.
  template <class T>
  static T Get(const Json& node, const char* key, T fallback) {
    if (const Json* v = Member(node, key)) To(*v, fallback);
    return fallback;
  }
};

}  // namespace platform
