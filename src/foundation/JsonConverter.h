#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/RecordCodec.h"
#include "foundation/RecordSchema.h"
#include "foundation/Ref.h"
#include "platform/Json.h"
#include "platform/JsonValue.h"

// Records as JSON text, for the developer converter of the shipped data: an object per record
// with its saved fields by name, through the same member tables as the record files.
// Enumerations are numbers, nested records objects (or null), lists and arrays JSON arrays.
// Reading ignores fields the record lacks and leaves those the text lacks at zero; a value of
// the wrong kind fails with the path to it.
class JsonConverter {
 public:
  // The one-field object around a list: {"list": [...]}.
  template <class T>
  struct Wrapper {
    List<Ref<T>> list;

    static void Describe(RecordSchema<Wrapper>& schema);
  };

  // The record held by the text, or null when it is not JSON or does not fit a T; error, when
  // given, then says why.
  template <class T>
  static Ref<T> ConvertData(const std::string& json, std::string* error = nullptr);
  // The list of a Wrapper; nullopt on failure.
  template <class T>
  static std::optional<List<Ref<T>>> ConvertDataList(const std::string& json, std::string* error = nullptr);
  // Throws std::length_error for records nested deeper than maxDepth (a graph with a cycle).
  template <class T>
  static std::string ConvertJson(const T& data);
  template <class T>
  static std::string ConvertJson(const List<Ref<T>>& list);

  static constexpr int maxDepth = 64;
};

// The state of one reading: how deep it is and, after a failure, where and why.
class JsonReading {
 public:
  bool Fail(const std::string& what) {
    if (_what.empty()) _what = what;
    return false;
  }
  // Puts a field name or "[index]" in front of the path of the failure; returns false.
  bool Within(const std::string& where) {
    _path = _path.empty() ? where : where + (_path.front() == '[' ? "" : ".") + _path;
    return false;
  }
  std::string error() const { return _path.empty() ? _what : _path + ": " + _what; }

  bool Enter() { return ++_depth <= JsonConverter::maxDepth || Fail("records nested too deep"); }
  void Leave() { --_depth; }

 private:
  std::string _what;
  std::string _path;
  int _depth = 0;
};

inline void JsonWriteDepth(int depth) {
  if (depth > JsonConverter::maxDepth) throw std::length_error("records nested too deep for JSON");
}

template <class T>
platform::Json WriteJsonObject(const T& record, int depth) {
  JsonWriteDepth(depth);
  platform::Json out = platform::Json::object();
  for (const auto& member : RecordSchema<T>::Get().members()) out[member.name] = member.toJson(record, depth + 1);
  return out;
}

template <class T>
bool ReadJsonObject(const platform::Json& json, T& out, JsonReading& reading) {
  if (!json.is_object()) return reading.Fail("expected an object");
  if (!reading.Enter()) return false;
  bool ok = true;
  for (const auto& member : RecordSchema<T>::Get().members()) {
    auto found = json.find(member.name);
    if (found == json.end()) continue;
    if (!member.fromJson(*found, out, reading)) {
      ok = reading.Within(member.name);
      break;
    }
  }
  reading.Leave();
  return ok;
}

template <>
struct JsonCodec<bool> {
  static platform::Json Write(bool value, int) { return value; }
  static bool Read(const platform::Json& json, bool& out, JsonReading& reading) {
    if (!json.is_boolean()) return reading.Fail("expected true or false");
    out = json.get<bool>();
    return true;
  }
};

template <>
struct JsonCodec<std::int32_t> {
  static platform::Json Write(std::int32_t value, int) { return value; }
  static bool Read(const platform::Json& json, std::int32_t& out, JsonReading& reading) {
    double number = json.is_number() ? json.get<double>() : NAN;
    if (json.is_number_integer()) number = static_cast<double>(json.get<std::int64_t>());
    if (!std::isfinite(number) || number != std::floor(number) || number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max()) {
      return reading.Fail("expected a whole number within 32 bits");
    }
    out = static_cast<std::int32_t>(number);
    return true;
  }
};

template <>
struct JsonCodec<float> {
  static platform::Json Write(float value, int) { return value; }
  static bool Read(const platform::Json& json, float& out, JsonReading& reading) {
    // A number beyond a float would read as infinite, which JSON cannot write back.
    if (!platform::JsonValue::To(json, out)) return reading.Fail("expected a number");
    return true;
  }
};

// Null reads as the empty string, as it does in record files.
template <>
struct JsonCodec<std::string> {
  static platform::Json Write(const std::string& value, int) { return value; }
  static bool Read(const platform::Json& json, std::string& out, JsonReading& reading) {
    if (json.is_null()) {
      out.clear();
      return true;
    }
    if (!json.is_string()) return reading.Fail("expected a string");
    out = json.get<std::string>();
    return true;
  }
};

template <class E>
  requires std::is_enum_v<E>
struct JsonCodec<E> {
  static platform::Json Write(E value, int) { return static_cast<std::int32_t>(value); }
  static bool Read(const platform::Json& json, E& out, JsonReading& reading) {
    std::int32_t number = 0;
    if (!JsonCodec<std::int32_t>::Read(json, number, reading)) return false;
    out = static_cast<E>(number);
    return true;
  }
};

// Value types: an object; null reads as the zero value.
template <DescribedRecord T>
struct JsonCodec<T> {
  static platform::Json Write(const T& value, int depth) { return WriteJsonObject(value, depth); }
  static bool Read(const platform::Json& json, T& out, JsonReading& reading) {
    T read{};
    if (!json.is_null() && !ReadJsonObject(json, read, reading)) return false;
    out = std::move(read);
    return true;
  }
};

template <DescribedRecord T>
struct JsonCodec<std::shared_ptr<T>> {
  static platform::Json Write(const std::shared_ptr<T>& record, int depth) {
    return record ? WriteJsonObject(*record, depth) : platform::Json(nullptr);
  }
  static bool Read(const platform::Json& json, std::shared_ptr<T>& out, JsonReading& reading) {
    out.reset();
    if (json.is_null()) return true;
    auto record = std::make_shared<T>();
    if (!ReadJsonObject(json, *record, reading)) return false;
    out = std::move(record);
    return true;
  }
};

// Lists and arrays alike; null reads as empty.
template <class E>
struct JsonCodec<std::vector<E>> {
  static platform::Json Write(const std::vector<E>& items, int depth) {
    JsonWriteDepth(depth);
    platform::Json out = platform::Json::array();
    for (const E& item : items) out.push_back(JsonCodec<E>::Write(item, depth + 1));
    return out;
  }
  static bool Read(const platform::Json& json, std::vector<E>& out, JsonReading& reading) {
    out.clear();
    if (json.is_null()) return true;
    if (!json.is_array()) return reading.Fail("expected a list");
    if (!reading.Enter()) return false;
    out.reserve(json.size());
    bool ok = true;
    for (std::size_t i = 0; ok && i < json.size(); ++i) {
      E item{};
      ok = JsonCodec<E>::Read(json[i], item, reading) || reading.Within("[" + std::to_string(i) + "]");
      if (ok) out.push_back(std::move(item));
    }
    reading.Leave();
    return ok;
  }
};

template <class T>
void JsonConverter::Wrapper<T>::Describe(RecordSchema<Wrapper>& schema) {
  schema.Name("Wrapper");
  schema.Field("list", &Wrapper::list);
}

template <class T>
Ref<T> JsonConverter::ConvertData(const std::string& json, std::string* error) {
  platform::Json parsed = platform::Json::parse(json, nullptr, false);
  if (parsed.is_discarded()) {
    if (error) *error = "not JSON text";
    return nullptr;
  }
  auto record = std::make_shared<T>();
  JsonReading reading;
  if (!ReadJsonObject(parsed, *record, reading)) {
    if (error) *error = reading.error();
    return nullptr;
  }
  return record;
}

template <class T>
std::optional<List<Ref<T>>> JsonConverter::ConvertDataList(const std::string& json, std::string* error) {
  Ref<Wrapper<T>> wrapper = ConvertData<Wrapper<T>>(json, error);
  if (!wrapper) return std::nullopt;
  return std::move(wrapper->list);
}

template <class T>
std::string JsonConverter::ConvertJson(const T& data) {
  return WriteJsonObject(data, 0).dump(1);
}

template <class T>
std::string JsonConverter::ConvertJson(const List<Ref<T>>& list) {
  Wrapper<T> wrapper{list};
  return ConvertJson(wrapper);
}
