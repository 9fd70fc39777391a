#pragma once
#include <vector>

#include "platform/ContentReader.h"
#include "platform/Math.h"

// Authored lists of the edition controls.

// Reads a list of [x, y] pairs; entries that are not pairs of numbers become (0, 0).
inline void ReadPoints(const platform::ContentReader& r, const char* key, std::vector<platform::Vector2>& out) {
  if (!r.Has(key) || !r.json()[key].is_array()) return;
  out.clear();
  for (const platform::Json& p : r.json()[key]) {
    platform::Vector2 v(0);
    if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number()) v = {p[0].get<float>(), p[1].get<float>()};
    out.push_back(v);
  }
}

// Reads a list of flags; entries that are not true or false become false.
inline void ReadFlags(const platform::ContentReader& r, const char* key, std::vector<bool>& out) {
  if (!r.Has(key) || !r.json()[key].is_array()) return;
  out.clear();
  for (const platform::Json& f : r.json()[key]) out.push_back(f.is_boolean() && f.get<bool>());
}
