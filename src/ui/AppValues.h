#pragma once
#include <vector>

#include "platform/ContentReader.h"
#include "platform/JsonValue.h"
#include "platform/Math.h"

// Authored lists of the edition controls.

// Reads a list of [x, y] pairs; entries that are not pairs of numbers are damaged and become (0, 0).
inline void ReadPoints(const platform::ContentReader& r, const char* key, std::vector<platform::Vector2>& out) {
  const platform::Json* list = r.List(key);
  if (!list) return;
  out.clear();
  for (const platform::Json& p : *list) {
    platform::Vector2 v(0);
    float x = 0, y = 0;
    if (p.is_array() && p.size() == 2 && platform::JsonValue::To(p[0], x) && platform::JsonValue::To(p[1], y))
      v = {x, y};
    else
      r.Damaged(key, "a list of [x, y] pairs");
    out.push_back(v);
  }
}

// Reads a list of flags; entries that are not true or false are damaged and become false.
inline void ReadFlags(const platform::ContentReader& r, const char* key, std::vector<bool>& out) {
  const platform::Json* list = r.List(key);
  if (!list) return;
  out.clear();
  for (const platform::Json& f : *list) {
    bool flag = false;
    if (!platform::JsonValue::To(f, flag)) r.Damaged(key, "a list of true or false");
    out.push_back(flag);
  }
}
