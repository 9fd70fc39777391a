#pragma once
#include <cstdint>

template <class T>
class RecordSchema;

// An integer kept masked in memory as three integers (value = data + offset2 - offset1).
// Careers save the three as they are.
class SafeInt {
 public:
  SafeInt() = default;
  // A stored triple, taken as it is.
  SafeInt(std::int32_t data, std::int32_t offset1, std::int32_t offset2)
      : _data(data), _offset1(offset1), _offset2(offset2) {}

  bool operator==(const SafeInt&) const = default;

  static void Describe(RecordSchema<SafeInt>& schema);

 private:
  std::int32_t _data = 0;
  std::int32_t _offset1 = 0;
  std::int32_t _offset2 = 0;
};
