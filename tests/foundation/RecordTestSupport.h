/*
 * Lets a test compare two independent readings of the same bytes. The bytes are written to a file,
 * RunChecker runs the Python checker on it and captures what it prints, and Tree turns our own
 * graph into JSON that should equal that output. References are followed in the tree, so a shared
 * object appears in full at each place that reaches it, and only an object inside itself is cut
 * short with a "$cycle" marker.
 */
#pragma once
// Shared by the record tests: sample files, the independent checker, and the same resolved tree
// the checker prints, built from our own parser's graph.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/RecordGraph.h"
#include "platform/Json.h"

namespace records_test {

inline std::string SamplePath(const std::string& name) {
  // The environment variable wins over the folder compiled in, so the samples can be moved without
  // a rebuild.
  const char* folder = std::getenv("TOUCHLINE_TEST_DATA");
  return std::string(folder ? folder : TOUCHLINE_TEST_DATA) + "/records/" + name;
}

// A file that cannot be opened gives an empty vector, not an error.
inline std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::uint8_t> Sample(const std::string& name) { return ReadFile(SamplePath(name)); }

inline void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

// The status stays -1 when the checker could not be started or did not exit normally, so it cannot
// be mistaken for an exit code of 0.
struct CheckerRun {
  int status = -1;
  std::string output;  // stdout and stderr together
};

// Runs the checker on a file: its resolved tree (--tree) or its flat graph.
inline CheckerRun RunChecker(const std::string& path, bool tree = true) {
  std::string command = std::string("'") + TOUCHLINE_PYTHON + "' '" + TOUCHLINE_RECORD_CHECKER + "' " +
                        (tree ? "--tree " : "") + "'" + path + "' 2>&1";
  CheckerRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, got);
  int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// JSON has no NaN or infinity, so they are written as text. This also lets two NaN results compare
// equal.
inline platform::Json Number(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  return value;
}

inline platform::Json PrimitiveTree(PrimitiveType type, std::uint64_t bits) {
  RecordValue value = RecordValue::Primitive(type, bits);
  switch (type) {
    case PrimitiveType::Boolean:
      return value.AsBoolean();
    case PrimitiveType::Single:
      return Number(value.AsSingle());
    case PrimitiveType::Double:
      return Number(value.AsDouble());
    // The bits are unsigned, so narrow signed types are cast back to regain their sign: 0xFF as an
    // SByte is -1, not 255.
    case PrimitiveType::SByte:
      return static_cast<std::int8_t>(bits);
    case PrimitiveType::Int16:
      return static_cast<std::int16_t>(bits);
    case PrimitiveType::Int32:
      return value.AsInt32();
    case PrimitiveType::Int64:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
      return value.AsInt64();
    default:
      return bits;
  }
}

inline platform::Json Tree(const RecordGraph& graph, const RecordValue& value, std::vector<std::int32_t>& path) {
  if (value.kind == RecordValue::Kind::Primitive) return PrimitiveTree(value.primitive, value.bits);
  if (value.kind != RecordValue::Kind::Object) return nullptr;
  // The path holds only the objects open between the root and this value. Meeting one of them
  // again is a cycle; meeting an object that was already closed is plain sharing.
  for (std::int32_t open : path) {
    if (open == value.objectId) return {{"$cycle", open}};
  }
  // The result of Find is used at once, which relies on the parser refusing references to missing
  // objects.
  const RecordObject& object = *graph.Find(value.objectId);
  if (object.kind == RecordObject::Kind::String) return object.data;
  path.push_back(object.id);
  platform::Json tree;
  if (object.kind == RecordObject::Kind::Array) {
    tree = platform::Json::array();
    if (object.element.binaryType == BinaryType::Primitive) {
      int size = RecordFormat::PrimitiveSize(object.element.primitive);
      for (std::int32_t i = 0; i < object.length; ++i) {
        std::uint64_t bits = 0;
        // Primitive arrays are kept as packed bytes, lowest first, so the bytes 2C 01 of an Int16
        // give 0x012C, which is 300.
        for (int b = 0; b < size; ++b) bits |= std::uint64_t(std::uint8_t(object.data[i * size + b])) << (8 * b);
        tree.push_back(PrimitiveTree(object.element.primitive, bits));
      }
    } else {
      for (const RecordValue& slot : object.values) {
        // In a run of nulls, objectId holds the number of slots covered instead of an id. A run of
        // 3 therefore adds three nulls.
        std::int32_t count = slot.kind == RecordValue::Kind::NullRun ? slot.objectId : 1;
        for (std::int32_t i = 0; i < count; ++i) tree.push_back(Tree(graph, slot, path));
      }
    }
  } else {
    tree["$class"] = object.classInfo->name;
    for (std::size_t i = 0; i < object.values.size(); ++i) {
      tree[object.classInfo->memberNames[i]] = Tree(graph, object.values[i], path);
    }
  }
  // Closes this object so that a sibling referring to it is expanded again and not reported as a
  // cycle.
  path.pop_back();
  return tree;
}

inline platform::Json Tree(const RecordGraph& graph) {
  std::vector<std::int32_t> path;
  return Tree(graph, RecordValue::Object(graph.rootId), path);
}

}  // namespace records_test
