#pragma once
#include <bit>
#include <cstdint>

#include "foundation/RecordFormat.h"

// One member value or array slot of a parsed stream: null, a primitive, an object (inline or
// referenced, by id) or, inside arrays, a run of nulls.
struct RecordValue {
  enum class Kind : std::uint8_t { Null, Primitive, Object, NullRun };

  Kind kind = Kind::Null;
  PrimitiveType primitive = PrimitiveType::None;
  std::int32_t objectId = 0;  // Object: the id; NullRun: the number of nulls
  std::uint64_t bits = 0;     // Primitive: the little-endian value, zero-extended

  static RecordValue Null() { return {}; }
  static RecordValue Object(std::int32_t id) { return {Kind::Object, PrimitiveType::None, id, 0}; }
  static RecordValue Nulls(std::int32_t count) { return {Kind::NullRun, PrimitiveType::None, count, 0}; }
  static RecordValue Primitive(PrimitiveType type, std::uint64_t value) { return {Kind::Primitive, type, 0, value}; }

  bool IsNull() const { return kind == Kind::Null; }
  bool IsObject() const { return kind == Kind::Object; }
  bool Is(PrimitiveType type) const { return kind == Kind::Primitive && primitive == type; }

  bool AsBoolean() const { return bits != 0; }
  std::int32_t AsInt32() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)); }
  std::int64_t AsInt64() const { return static_cast<std::int64_t>(bits); }
  float AsSingle() const { return std::bit_cast<float>(static_cast<std::uint32_t>(bits)); }
  double AsDouble() const { return std::bit_cast<double>(bits); }
};
