#pragma once
#include <string_view>

#include "NamePool.h"

// The name pools of every country of the world, by id (Country::pool).
class NamePools {
 public:
  // The pool of that id, or null.
  static const NamePool* Find(std::string_view id);
};
