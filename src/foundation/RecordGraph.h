#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <unordered_map>

#include "foundation/RecordClassInfo.h"
#include "foundation/RecordObject.h"

// A parsed stream: its libraries, its class metadata and its objects by id.
class RecordGraph {
 public:
  std::int32_t rootId = 0;
  std::map<std::int32_t, std::string> libraries;

  // Null when no object has that id.
  const RecordObject* Find(std::int32_t id) const;
  const RecordObject* root() const { return Find(rootId); }
  // The objects in the order the stream holds them.
  const std::deque<RecordObject>& objects() const { return _objects; }

  // Null when the id is already taken. The object stays in place while more are added.
  RecordObject* Add(std::int32_t id, RecordObject::Kind kind);
  const RecordClassInfo& AddClass(RecordClassInfo info);
  void Reserve(std::size_t objects) { _index.reserve(objects); }

 private:
  std::deque<RecordObject> _objects;
  std::unordered_map<std::int32_t, std::size_t> _index;
  std::deque<RecordClassInfo> _classes;
};
