#pragma once
#include <cstdint>
#include <string>

template <class T>
class RecordSchema;

// An integer kept masked in memory as three integers (value = data + offset2 - offset1, in
// wrapping 32-bit arithmetic). Careers save the three as they are; any triple is valid.
class SafeInt {
 public:
  SafeInt() = default;
  // Masks value with two fresh offsets.
  explicit SafeInt(std::int32_t value);
  // A stored triple, taken as it is.
  SafeInt(std::int32_t data, std::int32_t offset1, std::int32_t offset2)
      : _data(data), _offset1(offset1), _offset2(offset2) {}

  std::int32_t value() const;
  std::string ToString() const { return std::to_string(value()); }
  // One offset drawn in [-10000, 10000).
  static std::int32_t RandomOfset();

  // New values, masked with fresh offsets.
  friend SafeInt operator+(const SafeInt& a, std::int32_t b);
  friend SafeInt operator+(const SafeInt& a, const SafeInt& b);

  bool operator==(const SafeInt&) const = default;

  static void Describe(RecordSchema<SafeInt>& schema);

 private:
  std::int32_t _data = 0;
  std::int32_t _offset1 = 0;
  std::int32_t _offset2 = 0;
};
