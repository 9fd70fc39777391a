#pragma once
#include <ranges>

#include "foundation/util/Utils.h"

// Operations on lists and arrays of values.
class StructExt {
 public:
  // A uniformly chosen element; the empty value for an empty collection (logged).
  template <std::ranges::random_access_range R>
  static std::ranges::range_value_t<R> RandomSelect(const R& items) {
    return Utils::RandomValue(items);
  }
};
