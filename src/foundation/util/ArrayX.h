#pragma once
#include <ranges>
#include <utility>
#include <vector>

// Growing arrays by whole elements.
class ArrayX {
 public:
  // Appends a reference.
  template <class T>
  static void Add(std::vector<T>& array, T item) {
    array.push_back(std::move(item));
  }
  // Appends a value or an enumeration value.
  template <class T>
  static void AddItem(std::vector<T>& array, T item) {
    array.push_back(std::move(item));
  }
  // Appends items in order.
  template <class T, std::ranges::input_range R>
  static void AddRange(std::vector<T>& array, const R& items) {
    array.insert(array.end(), std::ranges::begin(items), std::ranges::end(items));
  }
};
