#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/RecordClassInfo.h"
#include "foundation/RecordValue.h"
#include "platform/Assert.h"
#include "platform/Json.h"

class RecordReader;
class RecordWriter;
template <class M>
struct RecordCodec;
template <class E>
struct RecordArrayCodec;
class JsonReading;
template <class M>
struct JsonCodec;

// The member table of one record or value type: its class name and its saved fields in
// declaration order. A type gives it in `static void Describe(RecordSchema<T>&)`; fields left
// out of the table are not saved. Including "foundation/RecordCodec.h" where Describe is
// defined brings in the member codecs, for record files and for JSON (JsonConverter).
template <class T>
class RecordSchema {
 public:
  struct Member {
    std::string name;
    RecordMemberType (*type)();
    std::function<void(RecordWriter&, const T&)> write;
    std::function<bool(RecordReader&, const RecordValue&, T&)> read;
    std::function<platform::Json(const T&, int depth)> toJson;
    std::function<bool(const platform::Json&, T&, JsonReading&)> fromJson;
  };

  static const RecordSchema& Get() {
    static const RecordSchema schema = Build();
    return schema;
  }

  // The class metadata as written, made on first use once every member type is known.
  static const RecordClassInfo& Shape() {
    static const RecordClassInfo shape = MakeShape();
    return shape;
  }

  void Name(std::string_view name) { _name = name; }

  // A field of T or of one of its bases, under a plain name.
  template <class M, class C>
    requires std::is_base_of_v<C, T>
  void Field(std::string_view name, M C::*field) {
    Add<RecordCodec<M>>(name, static_cast<M T::*>(field));
  }

  // A field saved as a one-dimensional array rather than as a list.
  template <class E, class C>
    requires std::is_base_of_v<C, T>
  void ArrayField(std::string_view name, std::vector<E> C::*field) {
    Add<RecordArrayCodec<E>>(name, static_cast<std::vector<E> T::*>(field));
  }

  const std::string& name() const { return _name; }
  const std::vector<Member>& members() const { return _members; }
  // The index of the member of that name, or -1.
  int IndexOf(std::string_view name) const {
    auto found = _index.find(name);
    return found == _index.end() ? -1 : static_cast<int>(found->second);
  }

 private:
  static RecordSchema Build() {
    RecordSchema schema;
    T::Describe(schema);
    return schema;
  }

  static RecordClassInfo MakeShape() {
    const RecordSchema& schema = Get();
    RecordClassInfo shape;
    shape.name = schema._name;
    for (const Member& member : schema._members) {
      shape.memberNames.push_back(member.name);
      shape.memberTypes.push_back(member.type());
    }
    return shape;
  }

  template <class Codec, class M>
  void Add(std::string_view name, M T::*field) {
    bool added = _index.emplace(std::string(name), _members.size()).second;
    DEBUG_ASSERT(added, "a member table names each member once");
    _members.push_back(Member{
        std::string(name),
        &Codec::MemberType,
        [field](RecordWriter& writer, const T& record) { Codec::Write(writer, record.*field); },
        [field](RecordReader& reader, const RecordValue& value, T& record) {
          return Codec::Read(reader, value, record.*field);
        },
        [field](const T& record, int depth) { return JsonCodec<M>::Write(record.*field, depth); },
        [field](const platform::Json& value, T& record, JsonReading& reading) {
          return JsonCodec<M>::Read(value, record.*field, reading);
        },
    });
  }

  std::string _name;
  std::vector<Member> _members;
  std::map<std::string, std::size_t, std::less<>> _index;
};

// A type with a member table: written as a class record of its own.
template <class T>
concept DescribedRecord = requires(RecordSchema<T>& schema) { T::Describe(schema); };
