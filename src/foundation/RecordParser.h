#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "foundation/RecordGraph.h"

// Reads a whole stream into its object graph, bounds-checked at every step. It stops at the
// message end and ignores what follows. A stream that is truncated or damaged, or that uses
// parts of the format the game's records never do (decimals, characters, class records
// without member types, multi-dimensional arrays, remote calls), gives no graph.
class RecordParser {
 public:
  static std::optional<RecordGraph> Parse(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

  // Inline objects may nest this deep (value types inside value types, arrays of them).
  static constexpr int maxDepth = 64;
};
