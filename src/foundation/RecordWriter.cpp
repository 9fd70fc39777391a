/*
 * Builds a record stream by appending to one byte buffer, with object ids drawn from a single
 * counter. The caller writes the header and then the root, whose nested objects may be put off
 * with Later until Finish drains that queue. Classes, strings and the library are remembered once
 * written, so later uses shrink to an id. Each Begin call opens a scope that String searches, and
 * the matching End call has to close it.
 */
#include "foundation/RecordWriter.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>

std::int32_t RecordWriter::Length(std::size_t size) {
  // The test comes before the cast: 2147483647 passes, while one more would not fit the signed
  // count.
  if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::length_error("record value too long to write");
  }
  return static_cast<std::int32_t>(size);
}

void RecordWriter::Header(std::int32_t rootId) {
  Kind(RecordType::SerializedStreamHeader);
  Int32(rootId);
  Int32(-1);
  Int32(1);
  Int32(0);
}

std::vector<std::uint8_t> RecordWriter::Finish() {
  // A running write may queue further objects, so emptiness is tested anew each round and the
  // newcomers go out last.
  while (!_later.empty()) {
    auto write = std::move(_later.front());
    _later.pop_front();
    write();
  }
  Kind(RecordType::MessageEnd);
  // The buffer is moved out, so one writer serves for one stream.
  return std::move(_bytes);
}

void RecordWriter::Int32(std::int32_t value) {
  auto bits = static_cast<std::uint32_t>(value);
  // Shifting gives the low byte first on any host: 258 becomes 02 01 00 00.
  for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void RecordWriter::Single(float value) { Int32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(value))); }

void RecordWriter::Text(std::string_view text) {
  auto length = static_cast<std::uint32_t>(Length(text.size()));
  // The length goes out in groups of seven bits, lowest first, with the high bit set while more
  // follow: 300 becomes AC 02. The test at the end lets an empty text still write its single 0
  // byte.
  do {
    std::uint8_t part = length & 0x7F;
    length >>= 7;
    Byte(length ? part | 0x80 : part);
  } while (length);
  _bytes.insert(_bytes.end(), text.begin(), text.end());
}

void RecordWriter::Nulls(std::int32_t count) {
  if (count == 1) {
    Null();
  } else if (count > 1 && count < 256) {
    Kind(RecordType::ObjectNullMultiple256);
    Byte(static_cast<std::uint8_t>(count));
  } else if (count >= 256) {
    Kind(RecordType::ObjectNullMultiple);
    Int32(count);
  }
}

void RecordWriter::Reference(std::int32_t id) {
  Kind(RecordType::MemberReference);
  Int32(id);
}

void RecordWriter::String(std::string_view text) {
  // An empty text draws no id and does not enter the scope.
  if (text.empty()) {
    Null();
    return;
  }
  auto& scope = _scopes.back();
  auto written = _strings.find(text);
  if (written == _strings.end()) {
    std::int32_t id = NextId();
    // The map and the scopes keep views, not copies, so the text must stay alive and unchanged
    // until writing ends.
    _strings.emplace(text, id);
    Kind(RecordType::BinaryObjectString);
    Int32(id);
    Text(text);
  } else {
    // Every object holds its own string objects, so a text that another object wrote first
    // still takes an id here; within one object a repeated text is the same string.
    if (std::find(scope.begin(), scope.end(), text) == scope.end()) NextId();
    // The reference carries the id of the first writing. If one object wrote a text as id 5, the
    // next object to hold it may draw 6, yet still refers to 5.
    Reference(written->second);
  }
  scope.push_back(text);
}

void RecordWriter::Library() {
  // Ids start at 1, so 0 means that the library has not been written yet.
  if (_libraryId) return;
  _libraryId = NextId();
  Kind(RecordType::BinaryLibrary);
  Int32(_libraryId);
  Text(RecordFormat::libraryName);
}

void RecordWriter::MemberTypeInfo(const RecordMemberType& type) {
  switch (type.binaryType) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
      Byte(static_cast<std::uint8_t>(type.primitive));
      break;
    case BinaryType::SystemClass:
      Text(type.className);
      break;
    case BinaryType::Class:
      Text(type.className);
      // BeginObject has called Library by now, so the id is not 0 here.
      Int32(_libraryId);
      break;
    default:
      break;
  }
}

void RecordWriter::BeginObject(std::int32_t id, const RecordClassInfo& shape) {
  _scopes.emplace_back();
  // Classes are told apart by the address of their shape, so callers must pass the same object
  // each time; a copy would write the metadata again.
  auto known = _metadata.find(&shape);
  if (known != _metadata.end()) {
    Kind(RecordType::ClassWithId);
    Int32(id);
    Int32(known->second);
    return;
  }
  // A system class names no library itself, but a member of a library class does. The library
  // record has to be complete before the class record starts, or its bytes would land inside it.
  bool needsLibrary = !shape.isSystem || std::any_of(shape.memberTypes.begin(), shape.memberTypes.end(), [](auto& t) {
                        return t.binaryType == BinaryType::Class;
                      });
  if (needsLibrary) Library();
  Kind(shape.isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
  Int32(id);
  Text(shape.name);
  Int32(Length(shape.memberNames.size()));
  for (const auto& name : shape.memberNames) Text(name);
  for (const auto& type : shape.memberTypes) Byte(static_cast<std::uint8_t>(type.binaryType));
  for (const auto& type : shape.memberTypes) MemberTypeInfo(type);
  if (!shape.isSystem) Int32(_libraryId);
  // Later instances name the first instance by its id: with 3 stored here, object 7 is written as
  // ClassWithId, 7, 3.
  _metadata.emplace(&shape, id);
}

void RecordWriter::BeginPrimitiveArray(std::int32_t id, PrimitiveType type, std::int32_t length) {
  _scopes.emplace_back();
  Kind(RecordType::ArraySinglePrimitive);
  Int32(id);
  Int32(length);
  Byte(static_cast<std::uint8_t>(type));
}

void RecordWriter::BeginStringArray(std::int32_t id, std::int32_t length) {
  _scopes.emplace_back();
  Kind(RecordType::ArraySingleString);
  Int32(id);
  Int32(length);
}

void RecordWriter::BeginClassArray(std::int32_t id, std::string_view elementClass, std::int32_t length) {
  _scopes.emplace_back();
  Library();
  Kind(RecordType::BinaryArray);
  Int32(id);
  Byte(0);  // a single-dimension array
  Int32(1);
  Int32(length);
  Byte(static_cast<std::uint8_t>(BinaryType::Class));
  Text(elementClass);
  Int32(_libraryId);
}

std::int32_t RecordWriter::IdOf(const void* object, bool& isNew) {
  auto [entry, inserted] = _objects.try_emplace(object, 0);
  // The 0 is a placeholder, replaced only for a new address, so a known object draws no second id.
  if (inserted) entry->second = NextId();
  isNew = inserted;
  return entry->second;
}

std::int32_t RecordWriter::EmptyArrayId(const void* elementKey, bool& isNew) {
  auto [entry, inserted] = _emptyArrays.try_emplace(elementKey, 0);
  if (inserted) entry->second = NextId();
  isNew = inserted;
  return entry->second;
}
