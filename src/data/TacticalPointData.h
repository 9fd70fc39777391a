#pragma once
#include <cstdint>

template <class T>
class RecordSchema;

// A footballer placed on a point of the tactics board.
class TacticalPointData {
 public:
  std::int32_t id = 0;
  std::int32_t playerId = 0;

  TacticalPointData() = default;
  TacticalPointData(std::int32_t pointId, std::int32_t player) : id(pointId), playerId(player) {}

  bool operator==(const TacticalPointData&) const = default;

  static void Describe(RecordSchema<TacticalPointData>& schema);
};
