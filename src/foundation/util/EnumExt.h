#pragma once
#include <initializer_list>
#include <ranges>
#include <type_traits>

// Membership tests on enumeration values: true when self is one of the values (same
// enumeration and same number).
class EnumExt {
 public:
  template <class E, class... V>
    requires std::is_enum_v<E> && (sizeof...(V) > 0) && (std::is_enum_v<V> && ...)
  static bool Is(E self, V... values) {
    return (Same(self, values) || ...);
  }
  // False for an empty collection.
  template <class E, std::ranges::input_range R>
    requires std::is_enum_v<E> && std::is_enum_v<std::ranges::range_value_t<R>>
  static bool Is(E self, const R& values) {
    for (const auto& v : values)
      if (Same(self, v)) return true;
    return false;
  }
  template <class E>
    requires std::is_enum_v<E>
  static bool Is(E self, std::initializer_list<E> values) {
    for (E v : values)
      if (v == self) return true;
    return false;
  }

 private:
  template <class E, class V>
  static bool Same(E self, V value) {
    if constexpr (std::is_same_v<E, V>) return self == value;
    else return false;
  }
};
