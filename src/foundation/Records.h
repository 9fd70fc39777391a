#pragma once
#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "foundation/RecordCodec.h"
#include "foundation/RecordParser.h"
#include "foundation/Ref.h"

// Reading and writing whole record graphs in the record-file format. T is a record type with a
// member table, or a list of records (older names files hold a bare list).
class Records {
 public:
  // The record held by the bytes, or null when they are damaged in any way or their root is
  // not a T; error, when given, then says why.
  template <class T>
  static Ref<T> Read(std::span<const std::uint8_t> bytes, std::string* error = nullptr) {
    try {
      std::optional<RecordGraph> graph = RecordParser::Parse(bytes, error);
      if (!graph) return nullptr;
      RecordReader reader(*graph, bytes.size());
      Ref<T> root = ReadRoot<T>(reader, RecordValue::Object(graph->rootId));
      if (!root && error) *error = reader.error();
      return root;
    } catch (const std::exception& fault) {
      if (error) *error = fault.what();
      return nullptr;
    }
  }

  // The bytes of the graph rooted at root. Throws std::length_error for a string or a list
  // beyond the format's 32-bit sizes.
  template <class T>
  static std::vector<std::uint8_t> Write(const T& root) {
    RecordWriter writer;
    if constexpr (DescribedRecord<T>) {
      bool isNew = false;
      std::int32_t id = writer.IdOf(&root, isNew);
      writer.Header(id);
      WriteRecordObject(writer, id, root);
    } else {
      std::int32_t id = writer.NextId();
      writer.Header(id);
      RecordCodec<T>::WriteObject(writer, id, root);
    }
    return writer.Finish();
  }

 private:
  template <class T>
  static Ref<T> ReadRoot(RecordReader& reader, const RecordValue& root) {
    if constexpr (DescribedRecord<T>) {
      Ref<T> record;
      if (!RecordCodec<Ref<T>>::Read(reader, root, record)) return nullptr;
      return record;
    } else {
      auto list = std::make_shared<T>();
      if (!RecordCodec<T>::Read(reader, root, *list)) return nullptr;
      return list;
    }
  }
};
