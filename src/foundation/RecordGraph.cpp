#include "foundation/RecordGraph.h"

#include <utility>

const RecordObject* RecordGraph::Find(std::int32_t id) const {
  auto found = _index.find(id);
  return found == _index.end() ? nullptr : &_objects[found->second];
}

RecordObject* RecordGraph::Add(std::int32_t id, RecordObject::Kind kind) {
  if (!_index.emplace(id, _objects.size()).second) return nullptr;
  RecordObject& object = _objects.emplace_back();
  object.id = id;
  object.kind = kind;
  return &object;
}

const RecordClassInfo& RecordGraph::AddClass(RecordClassInfo info) {
  return _classes.emplace_back(std::move(info));
}
