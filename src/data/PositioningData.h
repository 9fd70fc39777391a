/*
 * Holds the two slider values of one line as a plain value that can be compared and can describe
 * itself to a record schema.
 */
#pragma once
#include <string>
#include <utility>

#include "data/players/MainPos.h"

template <class T>
class RecordSchema;

// The sliders of one line ("def", "mid" or "fwd").
class PositioningData {
 public:
  std::string name;
  MainPos position{};
  float verValue = 0;
  float horValue = 0;

  PositioningData() = default;
  PositioningData(std::string lineName, MainPos linePosition, float vertical, float horizontal)
      : name(std::move(lineName)), position(linePosition), verValue(vertical), horValue(horizontal) {}

  // Compares all four fields, the floats exactly, so a tiny difference in a slider makes two
  // records unequal.
  bool operator==(const PositioningData&) const = default;

  static void Describe(RecordSchema<PositioningData>& schema);
};
