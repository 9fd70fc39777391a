#pragma once
#include <cstddef>
#include <initializer_list>
#include <ranges>
#include <span>
#include <string>

#include "platform/DateTime.h"
#include "platform/Math.h"
#include "platform/Random.h"

// Random choices and small helpers every part of the game uses. Every draw goes through the
// game's one generator. Picking from an empty collection gives the element type's empty value
// (null for references, zero for numbers) and logs a warning.
class Utils {
 public:
  // True with probability 1/2.
  static bool RandomTrue() { return platform::Random::Range(0, 2) == 1; }
  // -1 or +1, each with probability 1/2.
  static int RandomMul() { return platform::Random::Range(-1, 1) == -1 ? -1 : 1; }
  static int RandomInt(std::span<const int> values) { return RandomValue(values); }
  static float RandomFloat(std::span<const float> values) { return RandomValue(values); }
  static platform::Vector3 RandomVector(std::span<const platform::Vector3> vectors) { return RandomValue(vectors); }
  // A whole number drawn in [0, 100) is below percent: never for percent <= 0, always for >= 100.
  static bool RandomPercent(float percent) { return static_cast<float>(platform::Random::Range(0, 100)) < percent; }
  // A weighted index: r drawn in [0, total of the rates), the first index whose running total
  // exceeds r. Negative rates count as 0; with no positive rate the result is 0.
  static int RandomResult(std::span<const int> rates);
  static int RandomResult(std::initializer_list<int> rates) { return RandomResult(Span(rates)); }
  static int RandomInt(std::initializer_list<int> values) { return RandomInt(Span(values)); }
  static float RandomFloat(std::initializer_list<float> values) { return RandomFloat(Span(values)); }

  // A calendar date from "day.month.year" (decimal numbers separated by full stops).
  // Throws std::invalid_argument for fewer than three parts, a part that is not a whole number,
  // or a day or month out of range.
  static platform::DateTime StrToDate(const std::string& s);

  // A uniformly chosen element of a list or array of references (shared or plain pointers).
  template <std::ranges::random_access_range R>
  static std::ranges::range_value_t<R> RandomItem(const R& items) {
    return Pick(items);
  }
  // A uniformly chosen element of a list or array of values.
  template <std::ranges::random_access_range R>
  static std::ranges::range_value_t<R> RandomValue(const R& items) {
    return Pick(items);
  }

 private:
  template <class T>
  static std::span<const T> Span(std::initializer_list<T> list) {
    return {list.begin(), list.size()};
  }
  template <class R>
  static std::ranges::range_value_t<R> Pick(const R& items) {
    auto count = std::ranges::size(items);
    if (count == 0) {
      ReportEmptyPick();
      return std::ranges::range_value_t<R>{};
    }
    return std::ranges::begin(items)[platform::Random::Range(0, static_cast<int>(count))];
  }
  static void ReportEmptyPick();
};
