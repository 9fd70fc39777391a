/*
 * Supplies the checks and the bookkeeping needed to turn the objects of a graph into typed
 * records. The lookups go through Object and then test kind and class, returning null with the
 * error set when something does not fit. Enter keeps the path of open objects, Spend and SpendText
 * draw on budgets fixed at construction, and Remember stores a finished record under its object's
 * index for Built to find.
 */
#include "foundation/RecordReader.h"

#include "foundation/RecordFormat.h"

namespace {

// Every element a legitimate stream makes takes at least one byte of it, so twice the input
// (and a little slack for tiny files) is room enough.
constexpr std::int64_t elementsPerByte = 2;
constexpr std::int64_t elementSlack = 4096;
// Equal strings are written once and referred to, so a string may be read many times over;
// a game file repeats short texts (codes, versions) and stays far below this.
constexpr std::int64_t textPerByte = 16;
constexpr std::int64_t textSlack = 1 << 20;

}  // namespace

// Keeps a reference, so the graph must outlive the reader. An input of 1000 bytes allows 2 * 1000
// + 4096 = 6096 elements and 16 * 1000 + 1048576 = 1064576 bytes of text.
RecordReader::RecordReader(const RecordGraph& graph, std::size_t inputSize)
    : _graph(graph),
      _budget(static_cast<std::int64_t>(inputSize) * elementsPerByte + elementSlack),
      _textBudget(static_cast<std::int64_t>(inputSize) * textPerByte + textSlack) {}

bool RecordReader::Fail(const std::string& what) {
  if (_error.empty()) _error = what;
  return false;
}

bool RecordReader::Within(const std::string& where) {
  // Called from the inside out, it builds a path: "found null" becomes "name: found null", then
  // "items: name: found null".
  _error = where + (_error.empty() ? "" : ": " + _error);
  return false;
}

const RecordObject* RecordReader::Object(const RecordValue& value, const char* expected) {
  if (!value.IsObject()) {
    Fail(std::string("expected ") + expected + ", found " + (value.IsNull() ? "null" : "a primitive"));
    return nullptr;
  }
  const RecordObject* object = _graph.Find(value.objectId);
  if (!object) Fail("reference to missing object " + std::to_string(value.objectId));
  return object;
}

const RecordObject* RecordReader::ClassObject(const RecordValue& value, std::string_view className) {
  const RecordObject* object = Object(value, "a class");
  if (!object) return nullptr;
  // The kind is tested first because only class objects have a classInfo to follow.
  if (object->kind != RecordObject::Kind::Class || object->classInfo->name != className) {
    Fail("object " + std::to_string(object->id) + " is not a " + std::string(className));
    return nullptr;
  }
  if (!object->classInfo->ofGameLibrary) {
    Fail("object " + std::to_string(object->id) + " is a " + std::string(className) + " of another library");
    return nullptr;
  }
  return object;
}

const RecordObject* RecordReader::ListObject(const RecordValue& value, std::string_view listTypeName) {
  const RecordObject* object = Object(value, "a list");
  if (!object) return nullptr;
  // The class must be a system one, so a game class that happens to bear the list's name is not
  // taken for a list.
  bool isList = object->kind == RecordObject::Kind::Class && object->classInfo->isSystem &&
                object->classInfo->name == listTypeName;
  if (!isList) {
    Fail("object " + std::to_string(object->id) + " is not a list of " +
         std::string(RecordFormat::ListElementName(listTypeName)));
    return nullptr;
  }
  return object;
}

const RecordObject* RecordReader::ArrayObject(const RecordValue& value) {
  const RecordObject* object = Object(value, "an array");
  // A null from Object falls through to the return, its error already set.
  if (object && object->kind != RecordObject::Kind::Array) {
    Fail("object " + std::to_string(object->id) + " is not an array");
    return nullptr;
  }
  return object;
}

const RecordObject* RecordReader::StringObject(const RecordValue& value) {
  const RecordObject* object = Object(value, "a string");
  if (object && object->kind != RecordObject::Kind::String) {
    Fail("object " + std::to_string(object->id) + " is not a string");
    return nullptr;
  }
  return object;
}

const RecordValue* RecordReader::Member(const RecordObject& object, std::string_view name) {
  const auto& names = object.classInfo->memberNames;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Names and values share one order, so the index of the name is the index of the value. The
    // object must be of kind Class.
    if (names[i] == name) return &object.values[i];
  }
  return nullptr;
}

bool RecordReader::Enter(std::int32_t id) {
  if (_open.size() >= static_cast<std::size_t>(maxDepth)) return Fail("records nested too deep");
  // A linear search is enough, as the path holds 256 ids at most. A refused Enter adds nothing to
  // the path, so no Leave belongs to it.
  if (std::find(_open.begin(), _open.end(), id) != _open.end()) {
    return Fail("object " + std::to_string(id) + " contains itself");
  }
  _open.push_back(id);
  return true;
}

bool RecordReader::Spend(std::int64_t elements) {
  // Spending exactly what is left still passes. After an overrun the budget stays negative, so
  // later calls fail too.
  _budget -= elements;
  if (_budget < 0) return Fail("more list elements than the stream can hold");
  return true;
}

bool RecordReader::SpendText(std::size_t bytes) {
  _textBudget -= static_cast<std::int64_t>(bytes);
  if (_textBudget < 0) return Fail("more text than the stream can hold");
  return true;
}

std::size_t RecordReader::IndexOf(const RecordObject& object) const {
  // Works only for a reference into the graph's own object array; a copy of the object would give
  // a meaningless index.
  return static_cast<std::size_t>(&object - _graph.objects().data());
}

// True with an empty found means that nothing has been built yet; false means that the types
// clash.
bool RecordReader::Built(const RecordObject& object, std::type_index type, std::shared_ptr<void>& found) {
  found.reset();
  std::size_t at = IndexOf(object);
  // The index table stays empty until the first Remember, hence the size test before the lookup.
  if (at >= _builtAt.size() || _builtAt[at] == 0) return true;
  BuiltRecord& entry = _built[_builtAt[at] - 1];
  // The stored pointer is untyped, so handing it out for another type would let the caller cast it
  // wrongly.
  if (entry.type != type) return Fail("object " + std::to_string(object.id) + " read as two record types");
  found = entry.record;
  return true;
}

void RecordReader::Remember(const RecordObject& object, std::type_index type, std::shared_ptr<void> record) {
  std::size_t at = IndexOf(object);
  // Sized for the whole graph at once rather than grown object by object.
  if (_builtAt.size() <= at) _builtAt.resize(_graph.objects().size());
  if (_builtAt[at] != 0) {
    // Remembering an object again replaces its record in place, so the index stays valid.
    _built[_builtAt[at] - 1] = BuiltRecord{type, std::move(record)};
    return;
  }
  _built.push_back(BuiltRecord{type, std::move(record)});
  // Taken after the push, the size is the place plus one: the first record gets 1, and 0 stays
  // free to mean none.
  _builtAt[at] = static_cast<std::uint32_t>(_built.size());
}
