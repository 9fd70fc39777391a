#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "foundation/RecordGraph.h"
#include "platform/Assert.h"

// The typed side of reading: looks objects up for RecordCodec, keeps shared records shared,
// refuses cycles and bounds how many list elements a stream may make. The first fault is kept
// as the error.
class RecordReader {
 public:
  RecordReader(const RecordGraph& graph, std::size_t inputSize);

  const RecordGraph& graph() const { return _graph; }
  const std::string& error() const { return _error; }
  bool Fail(const std::string& what);
  // Puts where the kept error happened in front of it; returns false.
  bool Within(const std::string& where);

  // The object a value stands for, checked to be one of the game's classes of that name (a
  // class of the game's library, not a system class), the system list type of that full name,
  // an array or a string; null after failing otherwise.
  const RecordObject* ClassObject(const RecordValue& value, std::string_view className);
  const RecordObject* ListObject(const RecordValue& value, std::string_view listTypeName);
  const RecordObject* ArrayObject(const RecordValue& value);
  const RecordObject* StringObject(const RecordValue& value);
  // A member of a class object by name; null when the stream has none.
  static const RecordValue* Member(const RecordObject& object, std::string_view name);

  // The objects being read form a path from the root; entering one already on it is a cycle
  // and fails. Every successful Enter is matched by a Leave.
  bool Enter(std::int32_t id);
  void Leave() {
    DEBUG_ASSERT(!_open.empty(), "every Leave matches a successful Enter");
    _open.pop_back();
  }
  // Elements of lists and arrays are counted against what the input's size can hold, and so
  // are the bytes of text copied out of string objects, which many members may share.
  bool Spend(std::int64_t elements);
  bool SpendText(std::size_t bytes);

  // The record already built from that object of the graph into found (null when none yet);
  // fails when it was built as another type.
  bool Built(const RecordObject& object, std::type_index type, std::shared_ptr<void>& found);
  void Remember(const RecordObject& object, std::type_index type, std::shared_ptr<void> record);

  // Visits the first count slots of an array of objects or strings, runs of nulls expanded.
  template <class Visit>
  bool ForSlots(const RecordObject& array, std::int32_t count, Visit&& visit) {
    std::int32_t done = 0;
    for (const RecordValue& slot : array.values) {
      if (done >= count) break;
      if (slot.kind == RecordValue::Kind::NullRun) {
        std::int32_t nulls = std::min(slot.objectId, count - done);
        for (std::int32_t i = 0; i < nulls; ++i) {
          if (!visit(RecordValue::Null())) return false;
        }
        done += nulls;
      } else {
        if (!visit(slot)) return false;
        ++done;
      }
    }
    return true;
  }

  // For each member of a class in the stream, the index of the schema member it fills, or -1;
  // worked out once per class and schema.
  template <class Schema>
  const std::vector<int>& MemberSlots(const RecordClassInfo& info, const Schema& schema) {
    DEBUG_ASSERT(info.index >= 0 && static_cast<std::size_t>(info.index) < _graph.classCount(),
                 "member slots are worked out for classes of the graph being read");
    auto at = static_cast<std::size_t>(info.index);
    if (_slots.size() <= at) _slots.resize(std::max(at + 1, _graph.classCount()));
    Slots& slots = _slots[at];
    if (slots.schema != &schema || slots.members.size() != info.memberNames.size()) {
      slots.schema = &schema;
      slots.members.clear();
      for (const auto& name : info.memberNames) slots.members.push_back(schema.IndexOf(name));
    }
    return slots.members;
  }

  static constexpr int maxDepth = 256;

 private:
  const RecordObject* Object(const RecordValue& value, const char* expected);
  std::size_t IndexOf(const RecordObject& object) const;

  struct BuiltRecord {
    std::type_index type;
    std::shared_ptr<void> record;
  };

  const RecordGraph& _graph;
  std::int64_t _budget;
  std::int64_t _textBudget;
  std::string _error;
  std::vector<std::int32_t> _open;
  struct Slots {
    const void* schema = nullptr;
    std::vector<int> members;
  };
  std::vector<Slots> _slots;           // by class index
  std::vector<BuiltRecord> _built;
  std::vector<std::uint32_t> _builtAt;  // by object index: the built record's place + 1, or 0
};
