#pragma once
#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "foundation/JsonConverter.h"
#include "foundation/RecordFormat.h"
#include "foundation/RecordReader.h"
#include "foundation/RecordSchema.h"
#include "foundation/RecordWriter.h"

// How each kind of field is written and read. Every codec gives:
//   MemberType()            the member's declared type in class metadata
//   Write(writer, value)    the member's value where the member stands
//   Read(reader, v, out)    the value from a parsed member value; false after failing
//   TypeName(), FullName()  the element's name inside a list type's name
//   ArrayType()             the declared type of an array of it
//   WriteArray, ReadArray   the slots of such an array
// Primitives are written in place; strings once each, then by reference; enumerations and
// value types inline as class records of their own; records by reference, each written once
// after the object that first refers to it; lists as the system generic list with its
// "_items", "_size" and "_version".

template <class T>
void WriteRecordObject(RecordWriter& writer, std::int32_t id, const T& object) {
  writer.BeginObject(id, RecordSchema<T>::Shape());
  for (const auto& member : RecordSchema<T>::Get().members()) member.write(writer, object);
  writer.EndObject();
}

// Members are matched by name; those the type lacks are skipped, those the stream lacks keep
// the value they had.
template <class T>
bool ReadRecordObject(RecordReader& reader, const RecordObject& object, T& out) {
  const auto& schema = RecordSchema<T>::Get();
  const auto& slots = reader.MemberSlots(*object.classInfo, schema);
  DEBUG_ASSERT(object.values.size() == slots.size(), "a class object holds one value per member of its class");
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i] < 0) continue;
    DEBUG_ASSERT(static_cast<std::size_t>(slots[i]) < schema.members().size(), "a member slot names a member of the schema");
    if (!schema.members()[static_cast<std::size_t>(slots[i])].read(reader, object.values[i], out)) {
      return reader.Within(schema.name() + "." + object.classInfo->memberNames[i]);
    }
  }
  return true;
}

// List capacity as the growing list has it: empty, then 4, doubling.
inline std::int32_t RecordListCapacity(std::int32_t count) {
  if (count == 0) return 0;
  if (count > (1 << 30)) return count;
  return std::max<std::int32_t>(4, static_cast<std::int32_t>(std::bit_ceil(static_cast<std::uint32_t>(count))));
}

// Writes the items and then nulls up to length, neighbouring nulls joined into runs.
template <class M, class IsNull, class WriteItem>
void WriteSlotsWithNulls(RecordWriter& writer, const std::vector<M>& items, std::int32_t length, IsNull isNull,
                         WriteItem writeItem) {
  std::int32_t nulls = 0;
  for (const auto& item : items) {
    if (isNull(item)) {
      ++nulls;
      continue;
    }
    writer.Nulls(nulls);
    nulls = 0;
    writeItem(item);
  }
  writer.Nulls(nulls + length - static_cast<std::int32_t>(items.size()));
}

template <class M, PrimitiveType code>
struct PrimitiveRecordCodec {
  static RecordMemberType MemberType() { return {BinaryType::Primitive, code, {}, 0}; }
  static RecordMemberType ArrayType() { return {BinaryType::PrimitiveArray, code, {}, 0}; }
  static std::string FullName() { return RecordFormat::SystemFullName(RecordCodec<M>::TypeName()); }

  static void Write(RecordWriter& writer, M value) {
    if constexpr (code == PrimitiveType::Boolean) {
      writer.Boolean(value);
    } else if constexpr (code == PrimitiveType::Single) {
      writer.Single(value);
    } else {
      writer.Int32(value);
    }
  }

  static M Decode(std::uint64_t bits) {
    if constexpr (code == PrimitiveType::Boolean) {
      return bits != 0;
    } else if constexpr (code == PrimitiveType::Single) {
      return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    } else {
      return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    }
  }

  static bool Read(RecordReader& reader, const RecordValue& value, M& out) {
    if (!value.Is(code)) return reader.Fail("expected " + RecordCodec<M>::TypeName());
    out = Decode(value.bits);
    return true;
  }

  static void WriteArray(RecordWriter& writer, std::int32_t id, const std::vector<M>& items, std::int32_t length) {
    writer.BeginPrimitiveArray(id, code, length);
    for (M item : items) Write(writer, item);
    for (auto i = static_cast<std::int32_t>(items.size()); i < length; ++i) Write(writer, M{});
    writer.EndArray();
  }

  static bool ReadArray(RecordReader& reader, const RecordObject& array, std::int32_t count, std::vector<M>& out) {
    if (array.element.binaryType != BinaryType::Primitive || array.element.primitive != code) {
      return reader.Fail("expected an array of " + RecordCodec<M>::TypeName());
    }
    const auto size = static_cast<std::size_t>(RecordFormat::PrimitiveSize(code));
    out.resize(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < out.size(); ++i) {
      std::uint64_t bits = 0;
      for (std::size_t b = 0; b < size; ++b) {
        bits |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(array.data[i * size + b])) << (8 * b);
      }
      out[i] = Decode(bits);
    }
    return true;
  }
};

template <>
struct RecordCodec<bool> : PrimitiveRecordCodec<bool, PrimitiveType::Boolean> {
  static const std::string& TypeName() {
    static const std::string name = "System.Boolean";
    return name;
  }
};

template <>
struct RecordCodec<std::int32_t> : PrimitiveRecordCodec<std::int32_t, PrimitiveType::Int32> {
  static const std::string& TypeName() {
    static const std::string name = "System.Int32";
    return name;
  }
};

template <>
struct RecordCodec<float> : PrimitiveRecordCodec<float, PrimitiveType::Single> {
  static const std::string& TypeName() {
    static const std::string name = "System.Single";
    return name;
  }
};

// A null string reads as empty, and an empty one is written as null.
template <>
struct RecordCodec<std::string> {
  static const std::string& TypeName() {
    static const std::string name = "System.String";
    return name;
  }
  static std::string FullName() { return RecordFormat::SystemFullName(TypeName()); }
  static RecordMemberType MemberType() { return {BinaryType::String, PrimitiveType::None, {}, 0}; }
  static RecordMemberType ArrayType() { return {BinaryType::StringArray, PrimitiveType::None, {}, 0}; }

  static void Write(RecordWriter& writer, const std::string& value) { writer.String(value); }

  static bool Read(RecordReader& reader, const RecordValue& value, std::string& out) {
    out.clear();
    if (value.IsNull()) return true;
    const RecordObject* text = reader.StringObject(value);
    if (!text || !reader.SpendText(text->data.size())) return false;
    out = text->data;
    return true;
  }

  static void WriteArray(RecordWriter& writer, std::int32_t id, const std::vector<std::string>& items, std::int32_t length) {
    writer.BeginStringArray(id, length);
    WriteSlotsWithNulls(
        writer, items, length, [](const std::string& item) { return item.empty(); },
        [&writer](const std::string& item) { writer.String(item); });
    writer.EndArray();
  }

  static bool ReadArray(RecordReader& reader, const RecordObject& array, std::int32_t count, std::vector<std::string>& out) {
    if (array.element.binaryType != BinaryType::String) return reader.Fail("expected an array of strings");
    out.clear();
    out.reserve(static_cast<std::size_t>(count));
    return reader.ForSlots(array, count, [&](const RecordValue& slot) {
      return Read(reader, slot, out.emplace_back());
    });
  }
};

template <class M>
struct IsRecordReference : std::false_type {};
template <class T>
struct IsRecordReference<std::shared_ptr<T>> : std::true_type {};

// The slots of an array of class records: inline objects for value types and enumerations
// (padded with zero values), references for records (padded with nulls).
template <class Codec, class M>
struct ClassArrayCodec {
  static constexpr bool holdsReferences = IsRecordReference<M>::value;

  static RecordMemberType ArrayType() { return {BinaryType::Class, PrimitiveType::None, Codec::TypeName() + "[]", 0}; }

  static void WriteArray(RecordWriter& writer, std::int32_t id, const std::vector<M>& items, std::int32_t length) {
    writer.BeginClassArray(id, Codec::TypeName(), length);
    if constexpr (holdsReferences) {
      WriteSlotsWithNulls(
          writer, items, length, [](const M& item) { return !item; },
          [&writer](const M& item) { Codec::Write(writer, item); });
    } else {
      static const M zero{};  // outlives the queue, should the value type hold a list
      for (const auto& item : items) Codec::Write(writer, item);
      for (auto i = static_cast<std::int32_t>(items.size()); i < length; ++i) Codec::Write(writer, zero);
    }
    writer.EndArray();
  }

  static bool ReadArray(RecordReader& reader, const RecordObject& array, std::int32_t count, std::vector<M>& out) {
    if (array.element.binaryType != BinaryType::Class || array.element.className != Codec::TypeName()) {
      return reader.Fail("expected an array of " + Codec::TypeName());
    }
    out.clear();
    out.reserve(static_cast<std::size_t>(count));
    return reader.ForSlots(array, count, [&](const RecordValue& slot) {
      return Codec::Read(reader, slot, out.emplace_back());
    });
  }
};

// Enumerations are class records of the enumeration's bare name, which the enumeration's
// header gives as `RecordName(E)`, with one 32-bit member "value__".
template <class E>
  requires std::is_enum_v<E>
struct RecordCodec<E> : ClassArrayCodec<RecordCodec<E>, E> {
  static_assert(sizeof(E) == sizeof(std::int32_t), "enumerations are saved as 32-bit integers");

  static const std::string& TypeName() {
    static const std::string name(RecordName(E{}));
    return name;
  }
  static std::string FullName() { return RecordFormat::FullName(TypeName()); }
  static RecordMemberType MemberType() { return {BinaryType::Class, PrimitiveType::None, TypeName(), 0}; }

  static const RecordClassInfo& Shape() {
    static const RecordClassInfo shape{
        TypeName(), false, 0, {"value__"}, {RecordMemberType{BinaryType::Primitive, PrimitiveType::Int32, {}, 0}}};
    return shape;
  }

  static void Write(RecordWriter& writer, E value) {
    writer.BeginObject(-writer.NextId(), Shape());
    writer.Int32(static_cast<std::int32_t>(value));
    writer.EndObject();
  }

  static bool Read(RecordReader& reader, const RecordValue& value, E& out) {
    const RecordObject* object = reader.ClassObject(value, TypeName());
    if (!object) return false;
    const RecordValue* number = RecordReader::Member(*object, "value__");
    out = E{};
    if (!number) return true;
    if (!number->Is(PrimitiveType::Int32)) return reader.Fail(TypeName() + ".value__ is not a 32-bit integer");
    out = static_cast<E>(number->AsInt32());
    return true;
  }
};

// Value types: written inline, read into a fresh zero value.
template <DescribedRecord T>
struct RecordCodec<T> : ClassArrayCodec<RecordCodec<T>, T> {
  static const std::string& TypeName() { return RecordSchema<T>::Get().name(); }
  static std::string FullName() { return RecordFormat::FullName(TypeName()); }
  static RecordMemberType MemberType() { return {BinaryType::Class, PrimitiveType::None, TypeName(), 0}; }

  static void Write(RecordWriter& writer, const T& value) { WriteRecordObject(writer, -writer.NextId(), value); }

  static bool Read(RecordReader& reader, const RecordValue& value, T& out) {
    const RecordObject* object = reader.ClassObject(value, TypeName());
    if (!object || !reader.Enter(object->id)) return false;
    T read{};
    bool ok = ReadRecordObject(reader, *object, read);
    reader.Leave();
    if (ok) out = std::move(read);
    return ok;
  }
};

// Records: one object per shared record, written after the object that refers to it first.
template <DescribedRecord T>
struct RecordCodec<std::shared_ptr<T>> : ClassArrayCodec<RecordCodec<std::shared_ptr<T>>, std::shared_ptr<T>> {
  static const std::string& TypeName() { return RecordSchema<T>::Get().name(); }
  static std::string FullName() { return RecordFormat::FullName(TypeName()); }
  static RecordMemberType MemberType() { return {BinaryType::Class, PrimitiveType::None, TypeName(), 0}; }

  static void Write(RecordWriter& writer, const std::shared_ptr<T>& record) {
    if (!record) {
      writer.Null();
      return;
    }
    bool isNew = false;
    std::int32_t id = writer.IdOf(record.get(), isNew);
    if (isNew) {
      writer.Later([&writer, object = record.get(), id] { WriteRecordObject(writer, id, *object); });
    }
    writer.Reference(id);
  }

  static bool Read(RecordReader& reader, const RecordValue& value, std::shared_ptr<T>& out) {
    out.reset();
    if (value.IsNull()) return true;
    const RecordObject* object = reader.ClassObject(value, TypeName());
    if (!object || !reader.Enter(object->id)) return false;
    std::shared_ptr<void> built;
    bool ok = reader.Built(*object, typeid(T), built);
    if (ok && built) {
      out = std::static_pointer_cast<T>(built);
    } else if (ok) {
      auto record = std::make_shared<T>();
      ok = ReadRecordObject(reader, *object, *record);
      if (ok) {
        reader.Remember(*object, typeid(T), record);
        out = std::move(record);
      }
    }
    reader.Leave();
    return ok;
  }
};

// Lists: a null list reads as empty; an empty one is written with the element type's shared
// empty array.
template <class E>
struct RecordCodec<std::vector<E>> {
  using Element = RecordCodec<E>;

  static const std::string& TypeName() {
    static const std::string name = RecordFormat::ListTypeName(Element::FullName());
    return name;
  }
  static RecordMemberType MemberType() { return {BinaryType::SystemClass, PrimitiveType::None, TypeName(), 0}; }

  static const RecordClassInfo& Shape() {
    static const RecordClassInfo shape{
        TypeName(),
        true,
        0,
        {"_items", "_size", "_version"},
        {Element::ArrayType(), RecordMemberType{BinaryType::Primitive, PrimitiveType::Int32, {}, 0},
         RecordMemberType{BinaryType::Primitive, PrimitiveType::Int32, {}, 0}}};
    return shape;
  }

  static void Write(RecordWriter& writer, const std::vector<E>& list) {
    std::int32_t id = writer.NextId();
    writer.Later([&writer, &list, id] { WriteObject(writer, id, list); });
    writer.Reference(id);
  }

  static void WriteObject(RecordWriter& writer, std::int32_t id, const std::vector<E>& list) {
    std::int32_t count = RecordWriter::Length(list.size());
    std::int32_t capacity = RecordListCapacity(count);
    writer.BeginObject(id, Shape());
    bool isNew = true;
    std::int32_t itemsId = capacity ? writer.NextId() : writer.EmptyArrayId(&Shape(), isNew);
    if (isNew) {
      writer.Later([&writer, &list, itemsId, capacity] { Element::WriteArray(writer, itemsId, list, capacity); });
    }
    writer.Reference(itemsId);
    writer.Int32(count);
    writer.Int32(count);  // a list made by adding its elements has changed once per element
    writer.EndObject();
  }

  static bool Read(RecordReader& reader, const RecordValue& value, std::vector<E>& out) {
    out.clear();
    if (value.IsNull()) return true;
    const RecordObject* list = reader.ListObject(value, TypeName());
    if (!list || !reader.Enter(list->id)) return false;
    bool ok = ReadItems(reader, *list, out);
    reader.Leave();
    return ok;
  }

 private:
  static bool ReadItems(RecordReader& reader, const RecordObject& list, std::vector<E>& out) {
    const RecordValue* size = RecordReader::Member(list, "_size");
    const RecordValue* items = RecordReader::Member(list, "_items");
    if (!size || !size->Is(PrimitiveType::Int32) || size->AsInt32() < 0) return reader.Fail("list without a size");
    std::int32_t count = size->AsInt32();
    if (!items || items->IsNull()) return count == 0 || reader.Fail("list without items");
    const RecordObject* array = reader.ArrayObject(*items);
    if (!array) return false;
    if (count > array->length) return reader.Fail("list larger than its items");
    if (!reader.Spend(count) || !reader.Enter(array->id)) return false;
    bool ok = Element::ReadArray(reader, *array, count, out);
    reader.Leave();
    return ok;
  }
};

// Fixed arrays such as a kit's colours: a one-dimensional array record as long as the vector;
// an empty one is written as null and null reads as empty.
template <class E>
struct RecordArrayCodec {
  using Element = RecordCodec<E>;

  static RecordMemberType MemberType() { return Element::ArrayType(); }

  static void Write(RecordWriter& writer, const std::vector<E>& items) {
    if (items.empty()) {
      writer.Null();
      return;
    }
    std::int32_t id = writer.NextId();
    std::int32_t length = RecordWriter::Length(items.size());
    writer.Later([&writer, &items, id, length] { Element::WriteArray(writer, id, items, length); });
    writer.Reference(id);
  }

  static bool Read(RecordReader& reader, const RecordValue& value, std::vector<E>& out) {
    out.clear();
    if (value.IsNull()) return true;
    const RecordObject* array = reader.ArrayObject(value);
    if (!array || !reader.Spend(array->length) || !reader.Enter(array->id)) return false;
    bool ok = Element::ReadArray(reader, *array, array->length, out);
    reader.Leave();
    return ok;
  }
};
