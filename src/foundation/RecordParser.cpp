/*
 * Turns the bytes of one stream into a RecordGraph in a single forward pass, or into an error text
 * at the first check that fails. Parse runs a StreamParser, whose Run reads the header, then
 * records up to the message end, and last checks that the references resolve. Value and
 * ObjectRecord call each other for inline objects, so nesting in the stream becomes recursion
 * here, bounded by Enter. The readers share one cursor, _pos, and a false result is passed
 * straight up to Parse. Libraries and class metadata must come before the records that use them,
 * while a reference may name an object that comes later.
 */
#include "foundation/RecordParser.h"

#include <bit>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// The value of size bytes (1, 2, 4 or 8) stored little-endian at raw.
std::uint64_t LoadLittle(const std::uint8_t* raw, std::size_t size) {
  // memcpy is used because raw can sit at any alignment in the stream. A size outside the four
  // cases falls through to the byte loop below.
  if constexpr (std::endian::native == std::endian::little) {
    switch (size) {
      case 1:
        return raw[0];
      case 2: {
        std::uint16_t v = 0;
        std::memcpy(&v, raw, 2);
        return v;
      }
      case 4: {
        std::uint32_t v = 0;
        std::memcpy(&v, raw, 4);
        return v;
      }
      case 8: {
        std::uint64_t v = 0;
        std::memcpy(&v, raw, 8);
        return v;
      }
    }
  }
  // The first byte is the lowest: 34 12 gives 0x34 | 0x12 << 8 = 0x1234. The cast to 64 bits comes
  // before the shift, which reaches 56 for the last of eight bytes.
  std::uint64_t out = 0;
  for (std::size_t i = 0; i < size; ++i) out |= static_cast<std::uint64_t>(raw[i]) << (8 * i);
  return out;
}

bool IsValidUtf8(std::span<const std::uint8_t> text) {
  std::size_t i = 0;
  while (i < text.size()) {
    std::uint8_t lead = text[i];
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // The number of continuation bytes the lead byte asks for. Stray continuation bytes (0x80 to
    // 0xBF) and the leads 0xC0 and 0xC1, which could only start overlong forms, give -1.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
    // The negative case is tested first, so the sum never wraps. A three-byte sequence starting at
    // 0 in a two-byte text has 0 + 2 >= 2 and is refused before any read past the end.
    if (extra < 0 || lead > 0xF4 || i + extra >= text.size()) return false;
    // Keeps the payload bits of the lead: mask 0x1F, 0x0F or 0x07 for one, two or three extra
    // bytes. E2 82 AC starts as 0x2, becomes 0x82 and ends as 0x20AC.
    std::uint32_t code = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      std::uint8_t next = text[i + k];
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Two-byte sequences need no overlong test, as their leads start at 0xC2. The line after it
    // also refuses surrogates, which UTF-8 may not encode.
    bool overlong = (extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000);
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

// Reads one stream and is then spent: the cursor, the graph and the error are never reset. It only
// views the input, so the bytes must stay alive until Run returns.
class StreamParser {
 public:
  // An object takes a dozen bytes or more, so the index is sized from the input once.
  explicit StreamParser(std::span<const std::uint8_t> bytes) : _bytes(bytes) { _graph.SizeFor(bytes.size()); }

  bool Run() {
    if (!Header()) return false;
    for (;;) {
      std::uint8_t kind = 0;
      if (!Byte(kind)) return false;
      // Library records may stand in front of any object, several in a row, and produce no value
      // themselves.
      while (kind == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
        if (!Library() || !Byte(kind)) return false;
      }
      if (kind == static_cast<std::uint8_t>(RecordType::MessageEnd)) break;
      if (!IsObjectRecord(kind)) return Fail("record type " + std::to_string(kind) + " where an object belongs");
      // A top-level object is already in the graph under its id, so the value that refers to it
      // has no use here.
      RecordValue ignored;
      if (!ObjectRecord(kind, ignored)) return false;
    }
    return CheckReferences();
  }

  // Moves the graph out, so it is called once, after Run has returned true.
  RecordGraph TakeGraph() { return std::move(_graph); }
  const std::string& error() const { return _error; }

 private:
  // The records that define an object with an id of its own. Each kind listed here needs a case in
  // ObjectRecord, or it fails there as unknown. Nulls, references and typed primitives are left to
  // Value.
  static bool IsObjectRecord(std::uint8_t kind) {
    switch (static_cast<RecordType>(kind)) {
      case RecordType::ClassWithId:
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::BinaryObjectString:
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        return true;
      default:
        return false;
    }
  }

  // Keeps the first message only, and returns false so that callers can return its result. The
  // offset is where the cursor stands, often just past the bytes that were refused.
  bool Fail(const std::string& what) {
    if (_error.empty()) _error = "offset " + std::to_string(_pos) + ": " + what;
    return false;
  }

  // _pos never passes the end, because each reader checks before it advances; the subtraction
  // therefore cannot wrap.
  std::size_t remaining() const { return _bytes.size() - _pos; }

  bool Bytes(std::size_t count, std::span<const std::uint8_t>& out) {
    // Comparing with what is left, rather than adding count to _pos, keeps a huge count from
    // overflowing.
    if (count > remaining()) return Fail("unexpected end of data");
    out = _bytes.subspan(_pos, count);
    _pos += count;
    return true;
  }

  bool Byte(std::uint8_t& out) {
    if (_pos >= _bytes.size()) return Fail("unexpected end of data");
    out = _bytes[_pos++];
    return true;
  }

  bool Little(std::size_t size, std::uint64_t& out) {
    if (size > remaining()) return Fail("unexpected end of data");
    out = LoadLittle(_bytes.data() + _pos, size);
    _pos += size;
    return true;
  }

  bool Int32(std::int32_t& out) {
    if (remaining() < 4) return Fail("unexpected end of data");
    // Narrowing to 32 unsigned bits before the signed cast restores the sign: FF FF FF FF becomes
    // -1.
    out = static_cast<std::int32_t>(static_cast<std::uint32_t>(LoadLittle(_bytes.data() + _pos, 4)));
    _pos += 4;
    return true;
  }

  // A count of things that each take at least one byte of what follows.
  bool Count(std::int32_t& out, const char* what) {
    if (!Int32(out)) return false;
    if (out < 0) return Fail(std::string("negative ") + what);
    if (static_cast<std::size_t>(out) > remaining()) return Fail(std::string(what) + " beyond the end of data");
    return true;
  }

  bool Text(std::string& out) {
    std::span<const std::uint8_t> raw;
    if (!TextBytes(raw)) return false;
    out.assign(raw.begin(), raw.end());
    return true;
  }

  // Reads a length in groups of seven bits, lowest first, the high bit saying that another byte
  // follows, then that many bytes of text. AC 02 gives 0x2C | 2 << 7 = 300. The result views the
  // input and is not a copy.
  bool TextBytes(std::span<const std::uint8_t>& raw) {
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      std::uint8_t part = 0;
      if (!Byte(part)) return false;
      // The fifth byte may hold three bits at most, which keeps the length at 0x7FFFFFFF or below.
      // The test also refuses a set high bit, so the loop cannot go on to a sixth byte.
      if (shift == 28 && part > 0x07) return Fail("string length out of range");
      length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
      if (!(part & 0x80)) break;
    }
    if (!Bytes(length, raw)) return false;
    if (!IsValidUtf8(raw)) return Fail("string is not UTF-8");
    return true;
  }

  bool Header() {
    std::uint8_t kind = 0;
    std::int32_t headerId = 0, major = 0, minor = 0;
    if (!Byte(kind)) return false;
    if (kind != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) return Fail("no stream header");
    // The root id is only stored here, as no object exists yet; CheckReferences looks it up once
    // the stream has been read.
    if (!Int32(_graph.rootId) || !Int32(headerId) || !Int32(major) || !Int32(minor)) return false;
    if (major != 1 || minor != 0) return Fail("unsupported format version");
    return true;
  }

  bool Library() {
    std::int32_t id = 0;
    std::string name;
    if (!Int32(id) || !Text(name)) return false;
    // An id that is already taken fails even when the name is the same.
    if (!_graph.libraries.emplace(id, std::move(name)).second) return Fail("library defined twice");
    return true;
  }

  // Counts the objects now open, not all objects read: 64 may be open at once and the next one
  // inside them fails. Siblings do not add up, because ObjectRecord counts back down after each.
  bool Enter() {
    if (++_depth > RecordParser::maxDepth) return Fail("objects nested too deep");
    return true;
  }

  // A member value or array slot given by a record.
  bool Value(RecordValue& out, bool inArray) {
    std::uint8_t kind = 0;
    if (!Byte(kind)) return false;
    while (kind == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
      if (!Library() || !Byte(kind)) return false;
    }
    if (IsObjectRecord(kind)) return ObjectRecord(kind, out);
    switch (static_cast<RecordType>(kind)) {
      case RecordType::MemberPrimitiveTyped: {
        // Here the type code comes with the value. Primitive refuses a code that has no known
        // size.
        std::uint8_t code = 0;
        return Byte(code) && Primitive(static_cast<PrimitiveType>(code), out);
      }
      case RecordType::MemberReference: {
        std::int32_t id = 0;
        if (!Int32(id)) return false;
        // The id is not looked up, since its object may come later in the stream.
        out = RecordValue::Object(id);
        return true;
      }
      case RecordType::ObjectNull:
        out = RecordValue::Null();
        return true;
      case RecordType::ObjectNullMultiple256:
      case RecordType::ObjectNullMultiple: {
        // Each member of a class takes exactly one value, so a run could not be matched to its
        // members.
        if (!inArray) return Fail("a run of nulls outside an array");
        std::int32_t count = 0;
        if (kind == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256)) {
          std::uint8_t small = 0;
          if (!Byte(small)) return false;
          count = small;
        } else if (!Int32(count)) {
          return false;
        }
        // A run of zero would fill no slot, and a negative one would raise the number of slots
        // RecordItems still waits for.
        if (count <= 0) return Fail("empty run of nulls");
        out = RecordValue::Nulls(count);
        return true;
      }
      default:
        return Fail("unknown record type " + std::to_string(kind));
    }
  }

  bool ObjectRecord(std::uint8_t kind, RecordValue& out) {
    if (!Enter()) return false;
    bool ok = false;
    switch (static_cast<RecordType>(kind)) {
      case RecordType::ClassWithId:
        ok = ClassWithId(out);
        break;
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::SystemClassWithMembersAndTypes:
        ok = ClassWithTypes(kind == static_cast<std::uint8_t>(RecordType::SystemClassWithMembersAndTypes), out);
        break;
      case RecordType::BinaryObjectString:
        ok = StringObject(out);
        break;
      case RecordType::BinaryArray:
        ok = BinaryArray(out);
        break;
      case RecordType::ArraySinglePrimitive:
        ok = SinglePrimitiveArray(out);
        break;
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        ok = SingleArray(kind == static_cast<std::uint8_t>(RecordType::ArraySingleString), out);
        break;
      default:
        ok = Fail("unknown record type " + std::to_string(kind));
    }
    // Taken back on success and on failure alike, to pair with the Enter above.
    --_depth;
    return ok;
  }

  bool Primitive(PrimitiveType type, RecordValue& out) {
    auto size = static_cast<std::size_t>(RecordFormat::PrimitiveSize(type));
    if (size == 0) return Fail("unsupported primitive type " + std::to_string(static_cast<int>(type)));
    if (size > remaining()) return Fail("unexpected end of data");
    // The bits are kept as stored and zero-extended, whatever the type: a four-byte -1 becomes
    // 0x00000000FFFFFFFF.
    std::uint64_t bits = LoadLittle(_bytes.data() + _pos, size);
    _pos += size;
    if (type == PrimitiveType::Boolean && bits > 1) return Fail("boolean that is neither 0 nor 1");
    out = RecordValue::Primitive(type, bits);
    return true;
  }

  // Reads what follows a binary type, which the caller has already set in type. Only primitives,
  // arrays of them and classes have more to read; the other known types are complete as they are.
  bool TypeInfo(RecordMemberType& type) {
    switch (type.binaryType) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: {
        std::uint8_t code = 0;
        if (!Byte(code)) return false;
        type.primitive = static_cast<PrimitiveType>(code);
        if (RecordFormat::PrimitiveSize(type.primitive) == 0) return Fail("unsupported primitive type " + std::to_string(code));
        return true;
      }
      case BinaryType::SystemClass:
        return Text(type.className);
      case BinaryType::Class:
        if (!Text(type.className) || !Int32(type.libraryId)) return false;
        // The library has to be declared before the first type that names it.
        if (!_graph.libraries.contains(type.libraryId)) return Fail("unknown library");
        return true;
      case BinaryType::String:
      case BinaryType::Object:
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
        return true;
    }
    return Fail("unknown member type " + std::to_string(static_cast<int>(type.binaryType)));
  }

  // Claims the id before the object's contents are read, so an inline object cannot reuse the id
  // of one that encloses it. On null the error is already set.
  RecordObject* NewObject(std::int32_t id, RecordObject::Kind kind) {
    if (id == 0) {
      Fail("object id 0");
      return nullptr;
    }
    RecordObject* object = _graph.Add(id, kind);
    if (!object) Fail("object " + std::to_string(id) + " defined twice");
    return object;
  }

  bool ClassWithTypes(bool isSystem, RecordValue& out) {
    std::int32_t id = 0, count = 0;
    RecordClassInfo info;
    info.isSystem = isSystem;
    if (!Int32(id) || !Text(info.name) || !Count(count, "member count")) return false;
    // Count has limited the number to the bytes left, so a short stream cannot ask for huge
    // tables.
    info.memberNames.resize(static_cast<std::size_t>(count));
    info.memberTypes.resize(static_cast<std::size_t>(count));
    for (auto& name : info.memberNames) {
      if (!Text(name)) return false;
    }
    // The stream holds all names, then all type codes, then all the extra type details, so each
    // needs a loop of its own. Merging this loop with the next would read the wrong bytes.
    for (auto& type : info.memberTypes) {
      std::uint8_t code = 0;
      if (!Byte(code)) return false;
      if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) return Fail("unknown member type " + std::to_string(code));
      type.binaryType = static_cast<BinaryType>(code);
    }
    for (auto& type : info.memberTypes) {
      if (!TypeInfo(type)) return false;
    }
    if (!isSystem) {
      if (!Int32(info.libraryId)) return false;
      auto library = _graph.libraries.find(info.libraryId);
      if (library == _graph.libraries.end()) return Fail("unknown library");
      info.ofGameLibrary = library->second == RecordFormat::libraryName;
    }
    // Stored before use, because the objects and _metadata keep pointers to the class, and info
    // ends with this call.
    const RecordClassInfo& stored = _graph.AddClass(std::move(info));
    // The metadata goes by the id of the object that brought it. It is registered before the
    // values are read, so a nested object can already use it through ClassWithId.
    if (!_metadata.emplace(id, &stored).second) return Fail("class metadata defined twice");
    return ClassValues(id, stored, out);
  }

  bool ClassWithId(RecordValue& out) {
    std::int32_t id = 0, metadataId = 0;
    if (!Int32(id) || !Int32(metadataId)) return false;
    auto found = _metadata.find(metadataId);
    if (found == _metadata.end()) return Fail("unknown class metadata " + std::to_string(metadataId));
    return ClassValues(id, *found->second, out);
  }

  bool ClassValues(std::int32_t id, const RecordClassInfo& info, RecordValue& out) {
    RecordObject* object = NewObject(id, RecordObject::Kind::Class);
    if (!object) return false;
    object->classInfo = &info;
    // Every member takes a byte of the stream or more, so the room is bounded by the input.
    std::span<RecordValue> values = _graph.NewValues(info.memberTypes.size());
    // Set before the members are read: inline objects among them add to the graph, so object is
    // not used again once the loop starts.
    object->values = values;
    for (std::size_t i = 0; i < values.size(); ++i) {
      const RecordMemberType& type = info.memberTypes[i];
      // A primitive member is bare bytes, its type known from the metadata. Any other member
      // starts with a record type byte, which Value reads.
      bool ok = type.binaryType == BinaryType::Primitive ? Primitive(type.primitive, values[i]) : Value(values[i], false);
      if (!ok) return false;
    }
    out = RecordValue::Object(id);
    return true;
  }

  bool StringObject(RecordValue& out) {
    std::int32_t id = 0;
    std::span<const std::uint8_t> text;
    // The text is still a view of the input here, and is copied only once the id has been
    // accepted.
    if (!Int32(id) || !TextBytes(text)) return false;
    RecordObject* object = NewObject(id, RecordObject::Kind::String);
    if (!object) return false;
    object->data = _graph.CopyBytes(text);
    out = RecordValue::Object(id);
    return true;
  }

  // The items of the array last added.
  bool PrimitiveItems() {
    RecordObject& array = _graph.Object(_graph.objects().size() - 1);
    int size = RecordFormat::PrimitiveSize(array.element.primitive);
    if (size == 0) return Fail("unsupported primitive type");
    // Dividing avoids a product that could overflow. With 10 bytes left and slots of 4, 10 / 4 =
    // 2, so a length of 3 is refused. The callers have already ruled out a negative length.
    if (static_cast<std::size_t>(array.length) > remaining() / static_cast<std::size_t>(size)) {
      return Fail("array beyond the end of data");
    }
    std::span<const std::uint8_t> raw;
    if (!Bytes(static_cast<std::size_t>(array.length) * static_cast<std::size_t>(size), raw)) return false;
    // The slots are taken as one block and never pass through Primitive, so its check on booleans
    // is repeated here.
    if (array.element.primitive == PrimitiveType::Boolean) {
      for (std::uint8_t b : raw) {
        if (b > 1) return Fail("boolean that is neither 0 nor 1");
      }
    }
    array.data = _graph.CopyBytes(raw);
    return true;
  }

  // The slots of the array last added. Inline objects among them add objects of their own,
  // so the array is found again by its index, and the slots gather on a stack that nested
  // arrays leave as they found it.
  bool RecordItems() {
    std::size_t index = _graph.objects().size() - 1;
    // The length is not compared with the bytes left, since a run of nulls covers many slots in a
    // few bytes. The loop is still bounded by the input, as each value takes at least one byte.
    std::int64_t left = _graph.objects()[index].length;
    // If an outer array has gathered 3 slots, a nested one starts at 3, copies from there and cuts
    // the stack back to 3.
    std::size_t base = _slots.size();
    while (left > 0) {
      RecordValue value;
      if (!Value(value, true)) return false;
      // A run keeps its count in objectId. A length of 5 filled by an object, a run of 3 and a
      // reference goes 5, 4, 1, 0 and stores three values.
      std::int64_t slots = value.kind == RecordValue::Kind::NullRun ? value.objectId : 1;
      if (slots > left) return Fail("run of nulls beyond the end of the array");
      left -= slots;
      _slots.push_back(value);
    }
    _graph.Object(index).values = _graph.CopyValues(std::span<const RecordValue>(_slots).subspan(base));
    _slots.resize(base);
    return true;
  }

  // Only plain primitives are packed without records. An element that is itself a primitive array
  // has a record of its own and goes through RecordItems.
  bool Items(BinaryType element) { return element == BinaryType::Primitive ? PrimitiveItems() : RecordItems(); }

  bool NewArray(std::int32_t id, std::int32_t length, const RecordMemberType& element) {
    RecordObject* array = NewObject(id, RecordObject::Kind::Array);
    if (!array) return false;
    array->length = length;
    // The class name is copied into the graph because element belongs to the caller and ends with
    // it, while the array keeps only a view.
    array->element = {element.binaryType, element.primitive, element.libraryId,
                      _graph.CopyBytes(element.className)};
    return true;
  }

  bool BinaryArray(RecordValue& out) {
    std::int32_t id = 0, rank = 0, length = 0;
    std::uint8_t shape = 0, code = 0;
    if (!Int32(id) || !Byte(shape) || !Int32(rank)) return false;
    if (shape != 0 || rank != 1) return Fail("unsupported array shape");
    if (!Int32(length) || !Byte(code)) return false;
    if (length < 0) return Fail("negative array length");
    if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) return Fail("unknown element type " + std::to_string(code));
    RecordMemberType element;
    element.binaryType = static_cast<BinaryType>(code);
    if (!TypeInfo(element)) return false;
    BinaryType elementType = element.binaryType;
    // Items works on the array last added, so nothing may be added between the two calls.
    if (!NewArray(id, length, element) || !Items(elementType)) return false;
    out = RecordValue::Object(id);
    return true;
  }

  bool SinglePrimitiveArray(RecordValue& out) {
    std::int32_t id = 0, length = 0;
    std::uint8_t code = 0;
    if (!Int32(id) || !Int32(length) || !Byte(code)) return false;
    if (length < 0) return Fail("negative array length");
    RecordMemberType element;
    element.primitive = static_cast<PrimitiveType>(code);
    // The type code is checked in PrimitiveItems, which refuses one without a known size.
    if (!NewArray(id, length, element) || !PrimitiveItems()) return false;
    out = RecordValue::Object(id);
    return true;
  }

  bool SingleArray(bool ofStrings, RecordValue& out) {
    std::int32_t id = 0, length = 0;
    if (!Int32(id) || !Int32(length)) return false;
    if (length < 0) return Fail("negative array length");
    RecordMemberType element;
    // The element type is noted but not enforced on the slots, which may hold any record Value
    // accepts.
    element.binaryType = ofStrings ? BinaryType::String : BinaryType::Object;
    if (!NewArray(id, length, element) || !RecordItems()) return false;
    out = RecordValue::Object(id);
    return true;
  }

  // Runs after the message end, when every object is known. Only object values are looked up,
  // since a run of nulls uses the same field for its count.
  bool CheckReferences() {
    for (const auto& object : _graph.objects()) {
      for (const auto& value : object.values) {
        if (value.IsObject() && !_graph.Find(value.objectId)) {
          return Fail("object " + std::to_string(object.id) + " refers to missing object " + std::to_string(value.objectId));
        }
      }
    }
    if (!_graph.root()) return Fail("the root object is missing");
    return true;
  }

  std::span<const std::uint8_t> _bytes;
  std::size_t _pos = 0;
  int _depth = 0;
  RecordGraph _graph;
  // Scratch stack shared by all arrays being read, see RecordItems.
  std::vector<RecordValue> _slots;
  // By the id of the object that carried the metadata; the classes themselves belong to _graph.
  std::unordered_map<std::int32_t, const RecordClassInfo*> _metadata;
  std::string _error;
};

}  // namespace

// The error text is written only on failure and left as it was on success.
std::optional<RecordGraph> RecordParser::Parse(std::span<const std::uint8_t> bytes, std::string* error) {
  StreamParser parser(bytes);
  if (!parser.Run()) {
    if (error) *error = parser.error();
    return std::nullopt;
  }
  return parser.TakeGraph();
}
