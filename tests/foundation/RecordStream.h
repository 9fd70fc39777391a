/*
 * Builds record streams byte by byte. Each call appends to one buffer and returns the same object,
 * so records are chained in the order they should appear. Nothing is checked, which is what lets a
 * test write a broken stream; the caller must put the header first, the member values after their
 * class, and the message end last.
 */
#pragma once
// Hand-made record streams for the hostile and damaged cases.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/RecordFormat.h"

namespace records_test {

struct StreamMember {
  std::string name;
  BinaryType type = BinaryType::Primitive;
  PrimitiveType primitive = PrimitiveType::None;
  std::string className;
};

inline StreamMember Int32Member(std::string name) { return {std::move(name), BinaryType::Primitive, PrimitiveType::Int32, {}}; }
inline StreamMember ObjectMember(std::string name) { return {std::move(name), BinaryType::Object, PrimitiveType::None, {}}; }

class Stream {
 public:
  std::vector<std::uint8_t> bytes;

  Stream& U8(int value) {
    bytes.push_back(static_cast<std::uint8_t>(value));
    return *this;
  }
  Stream& I32(std::int32_t value) {
    // Writes the lowest byte first, so 0x01020304 becomes 04 03 02 01. The unsigned cast gives
    // negative values their two's complement bytes.
    for (int i = 0; i < 4; ++i) U8(static_cast<int>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF));
    return *this;
  }
  Stream& Kind(RecordType type) { return U8(static_cast<int>(type)); }
  Stream& Text(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    // The length goes out seven bits at a time, lowest first, with the high bit set while more
    // follow: 300 becomes AC 02. Testing at the end of the loop makes an empty text still write
    // its single zero byte.
    do {
      int part = length & 0x7F;
      length >>= 7;
      U8(length ? part | 0x80 : part);
    } while (length);
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
  }
  Stream& Header(std::int32_t rootId = 1, std::int32_t major = 1) {
    return Kind(RecordType::SerializedStreamHeader).I32(rootId).I32(-1).I32(major).I32(0);
  }
  Stream& Library(std::int32_t id = 2) { return Kind(RecordType::BinaryLibrary).I32(id).Text(RecordFormat::libraryName); }
  // A class record with member types; its values follow. A library of 0 makes a system class.
  Stream& Class(std::int32_t id, std::string_view name, std::initializer_list<StreamMember> members, std::int32_t library = 2) {
    Kind(library ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes);
    I32(id).Text(name).I32(static_cast<std::int32_t>(members.size()));
    for (const auto& member : members) Text(member.name);
    // All type bytes come before any of the extra type details, so the two loops cannot be merged.
    for (const auto& member : members) U8(static_cast<int>(member.type));
    for (const auto& member : members) {
      if (member.type == BinaryType::Primitive || member.type == BinaryType::PrimitiveArray) U8(static_cast<int>(member.primitive));
      if (member.type == BinaryType::SystemClass) Text(member.className);
      // A class-typed member names library 2 whatever library the enclosing class has, so a stream
      // using one needs Library with its default id.
      if (member.type == BinaryType::Class) Text(member.className).I32(2);
    }
    if (library) I32(library);
    return *this;
  }
  Stream& String(std::int32_t id, std::string_view text) { return Kind(RecordType::BinaryObjectString).I32(id).Text(text); }
  Stream& Reference(std::int32_t id) { return Kind(RecordType::MemberReference).I32(id); }
  Stream& Null() { return Kind(RecordType::ObjectNull); }
  Stream& End() { return Kind(RecordType::MessageEnd); }
};

}  // namespace records_test
