/*
 * Masks an integer with two random offsets and unmasks it in value(). Sums unmask both sides, add,
 * and mask the result anew.
 */
#include "foundation/util/SafeInt.h"

#include "foundation/RecordCodec.h"
#include "platform/Random.h"

namespace {
// Wrapping 32-bit arithmetic, done unsigned so that it never overflows.
std::int32_t Wrap(std::uint32_t v) { return static_cast<std::int32_t>(v); }
std::uint32_t U(std::int32_t v) { return static_cast<std::uint32_t>(v); }
}  // namespace

SafeInt::SafeInt(std::int32_t value) {
  _offset1 = RandomOfset();
  _offset2 = RandomOfset();
  // With value 7 and offsets 300 and -50 the data is 357, and value() gets back 357 - 50 - 300 =
  // 7.
  _data = Wrap(U(value) + U(_offset1) - U(_offset2));
}

std::int32_t SafeInt::value() const { return Wrap(U(_data) + U(_offset2) - U(_offset1)); }

std::int32_t SafeInt::RandomOfset() { return platform::Random::Range(-10000, 10000); }

SafeInt operator+(const SafeInt& a, std::int32_t b) { return SafeInt(Wrap(U(a.value()) + U(b))); }

SafeInt operator+(const SafeInt& a, const SafeInt& b) { return a + b.value(); }

void SafeInt::Describe(RecordSchema<SafeInt>& schema) {
  schema.Name("SafeInt");
  // All three are stored together, since _data means nothing without its offsets.
  schema.Field("_data", &SafeInt::_data);
  schema.Field("_offset1", &SafeInt::_offset1);
  schema.Field("_offset2", &SafeInt::_offset2);
}
