#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/RecordClassInfo.h"
#include "foundation/RecordFormat.h"

// The byte-level side of writing a record graph: ids, class metadata on a type's first use,
// strings written once, and the queue of referenced objects that follow the object that
// refers to them. RecordCodec drives it; Records::Write is the entry point.
class RecordWriter {
 public:
  void Header(std::int32_t rootId);
  // Writes the queued objects and the message end, and hands over the bytes.
  std::vector<std::uint8_t> Finish();

  std::int32_t NextId() { return _nextId++; }
  // A size as the format's 32-bit count; throws std::length_error beyond it.
  static std::int32_t Length(std::size_t size);

  void Byte(std::uint8_t value) { _bytes.push_back(value); }
  void Int32(std::int32_t value);
  void Single(float value);
  void Boolean(bool value) { Byte(value ? 1 : 0); }
  // Length-prefixed UTF-8.
  void Text(std::string_view text);

  void Null() { Byte(static_cast<std::uint8_t>(RecordType::ObjectNull)); }
  // A run of nulls inside an array; nothing for a count of 0.
  void Nulls(std::int32_t count);
  void Reference(std::int32_t id);
  // A string member: null when empty, a reference when the text was written before.
  void String(std::string_view text);

  // A class instance: its metadata on the class's first use, else a reference to it.
  void BeginObject(std::int32_t id, const RecordClassInfo& shape);
  void EndObject() { _scopes.pop_back(); }
  void BeginPrimitiveArray(std::int32_t id, PrimitiveType type, std::int32_t length);
  void BeginStringArray(std::int32_t id, std::int32_t length);
  void BeginClassArray(std::int32_t id, std::string_view elementClass, std::int32_t length);
  void EndArray() { _scopes.pop_back(); }

  // The id of a shared record object; isNew when this is its first reference.
  std::int32_t IdOf(const void* object, bool& isNew);
  // The one zero-length array that every empty list of one element type shares.
  std::int32_t EmptyArrayId(const void* elementKey, bool& isNew);
  // Queues an object written after the current one (and after those queued before it).
  void Later(std::function<void()> write) { _later.push_back(std::move(write)); }

 private:
  void Library();
  void Kind(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }
  void MemberTypeInfo(const RecordMemberType& type);

  std::vector<std::uint8_t> _bytes;
  std::int32_t _nextId = 1;
  std::int32_t _libraryId = 0;
  std::unordered_map<const RecordClassInfo*, std::int32_t> _metadata;
  std::unordered_map<std::string_view, std::int32_t> _strings;
  std::vector<std::vector<std::string_view>> _scopes;
  std::unordered_map<const void*, std::int32_t> _objects;
  std::unordered_map<const void*, std::int32_t> _emptyArrays;
  std::deque<std::function<void()>> _later;
};
