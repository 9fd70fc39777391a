/*
 * Keeps objects in one growing vector and finds them by id through numbers held in two id-indexed
 * tables or, for ids at or past the tables' limit, in a hash map. SizeFor sets that limit; until
 * then it is 0 and every new id goes to the map. Values and bytes are cut from blocks that stay
 * put, so spans and views into them survive later additions.
 */
#include "foundation/RecordGraph.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {
constexpr std::size_t valueBlock = 4096;
constexpr std::size_t byteBlock = 64 * 1024;
// An object takes five bytes of the stream or more.
constexpr std::size_t bytesPerObject = 5;
constexpr std::size_t denseSlack = 1024;
// Game files take some fifteen to thirty bytes an object; the list grows should a stream be denser.
constexpr std::size_t bytesPerReservedObject = 16;

// Negates as unsigned because the lowest id has no positive signed counterpart: -2147483648 gives
// 2147483648.
std::uint32_t Magnitude(std::int32_t id) {
  return id < 0 ? 0u - static_cast<std::uint32_t>(id) : static_cast<std::uint32_t>(id);
}
}  // namespace

template <class T>
T* RecordGraph::Blocks<T>::Take(std::size_t count, std::size_t blockSize) {
  // A request that does not fit abandons the rest of the current block; one above blockSize gets a
  // block of exactly its size.
  if (count > left) {
    std::size_t size = std::max(count, blockSize);
    blocks.push_back(std::make_unique_for_overwrite<T[]>(size));
    next = blocks.back().get();
    left = size;
  }
  T* taken = next;
  next += count;
  left -= count;
  return taken;
}

const std::uint32_t* RecordGraph::DenseSlot(std::int32_t id) const {
  const auto& table = id < 0 ? _negative : _positive;
  std::uint32_t at = Magnitude(id);
  return at < table.size() ? &table[at] : nullptr;
}

std::uint32_t* RecordGraph::DenseSlot(std::int32_t id) {
  auto& table = id < 0 ? _negative : _positive;
  std::size_t at = Magnitude(id);
  if (at >= table.size()) {
    if (at >= _denseLimit) return nullptr;
    // At least doubles, up to the limit: with 100 slots and a limit of 1224, id 150 gives 200
    // slots. New slots are 0, meaning no object.
    table.resize(std::min(_denseLimit, std::max(at + 1, 2 * table.size())));
  }
  return &table[at];
}

const RecordObject* RecordGraph::Find(std::int32_t id) const {
  const std::uint32_t* slot = DenseSlot(id);
  if (slot && *slot) return &_objects[*slot - 1];
  if (_sparse.empty()) return nullptr;
  auto found = _sparse.find(id);
  return found == _sparse.end() ? nullptr : &_objects[found->second - 1];
}

RecordObject* RecordGraph::Add(std::int32_t id, RecordObject::Kind kind) {
  if (Find(id)) return nullptr;
  auto number = static_cast<std::uint32_t>(_objects.size() + 1);
  if (std::uint32_t* slot = DenseSlot(id)) {
    *slot = number;
  } else {
    _sparse.emplace(id, number);
  }
  RecordObject& object = _objects.emplace_back();
  object.id = id;
  object.kind = kind;
  return &object;
}

const RecordClassInfo& RecordGraph::AddClass(RecordClassInfo info) {
  info.index = static_cast<std::int32_t>(_classes.size());
  // A deque does not move its elements when it grows at the end, so references returned earlier
  // stay valid.
  return _classes.emplace_back(std::move(info));
}

void RecordGraph::SizeFor(std::size_t streamBytes) {
  _objects.reserve(streamBytes / bytesPerReservedObject);
  // A stream of 1000 bytes gives 1000 / 5 + 1024 = 1224 slots at most per table.
  _denseLimit = streamBytes / bytesPerObject + denseSlack;
}

std::span<RecordValue> RecordGraph::NewValues(std::size_t count) {
  if (count == 0) return {};
  return {_values.Take(count, valueBlock), count};
}

std::span<const RecordValue> RecordGraph::CopyValues(std::span<const RecordValue> values) {
  std::span<RecordValue> room = NewValues(values.size());
  std::copy(values.begin(), values.end(), room.begin());
  return room;
}

std::string_view RecordGraph::CopyBytes(std::span<const std::uint8_t> bytes) {
  return CopyBytes(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string_view RecordGraph::CopyBytes(std::string_view text) {
  if (text.empty()) return {};
  char* room = _bytes.Take(text.size(), byteBlock);
  std::memcpy(room, text.data(), text.size());
  return {room, text.size()};
}
