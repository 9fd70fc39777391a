#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/RecordClassInfo.h"
#include "foundation/RecordObject.h"

// A parsed stream: its libraries, its class metadata and its objects by id. The objects' values
// and texts live in blocks the graph owns, so a graph moves but is never copied.
class RecordGraph {
 public:
  RecordGraph() = default;
  RecordGraph(RecordGraph&&) noexcept = default;
  RecordGraph& operator=(RecordGraph&&) noexcept = default;

  std::int32_t rootId = 0;
  std::map<std::int32_t, std::string> libraries;

  // Null when no object has that id.
  const RecordObject* Find(std::int32_t id) const;
  const RecordObject* root() const { return Find(rootId); }
  // The objects in the order the stream holds them.
  const std::vector<RecordObject>& objects() const { return _objects; }

  // Null when the id is already taken. The object is Object(objects().size() - 1) from then
  // on; the pointer itself holds only until the next Add.
  RecordObject* Add(std::int32_t id, RecordObject::Kind kind);
  RecordObject& Object(std::size_t index) { return _objects[index]; }
  // Numbers the class in the order added.
  const RecordClassInfo& AddClass(RecordClassInfo info);
  std::size_t classCount() const { return _classes.size(); }
  // Sizes the graph for a stream of that many bytes, before the first Add.
  void SizeFor(std::size_t streamBytes);

  // Room for count values, or a copy of values or of bytes, kept as long as the graph.
  std::span<RecordValue> NewValues(std::size_t count);
  std::span<const RecordValue> CopyValues(std::span<const RecordValue> values);
  std::string_view CopyBytes(std::span<const std::uint8_t> bytes);
  std::string_view CopyBytes(std::string_view text);

 private:
  // Ids of legitimate streams count up from 1 (and down from -1 for inline objects) and stay
  // below the number of objects, so they find their object through tables indexed by the id,
  // which never outgrow the stream; other ids go through a map.
  std::uint32_t* DenseSlot(std::int32_t id);
  const std::uint32_t* DenseSlot(std::int32_t id) const;

  template <class T>
  struct Blocks {
    std::vector<std::unique_ptr<T[]>> blocks;
    T* next = nullptr;
    std::size_t left = 0;
    T* Take(std::size_t count, std::size_t blockSize);
  };

  std::vector<RecordObject> _objects;
  std::vector<std::uint32_t> _positive;  // object index + 1 by id, 0 for none
  std::vector<std::uint32_t> _negative;  // the same by -id
  std::size_t _denseLimit = 0;
  std::unordered_map<std::int32_t, std::uint32_t> _sparse;
  std::deque<RecordClassInfo> _classes;
  Blocks<RecordValue> _values;
  Blocks<char> _bytes;
};
