#pragma once
#include <cstdint>

template <class T>
class RecordSchema;

// The twelve attributes of a player, each from 0 to 100.
class PlayerAttributes {
 public:
  std::int32_t goalkeeping = 0;
  std::int32_t positioning = 0;
  std::int32_t tackling = 0;
  std::int32_t passing = 0;
  std::int32_t finishing = 0;
  std::int32_t ballControl = 0;
  std::int32_t dribbling = 0;
  std::int32_t speed = 0;
  std::int32_t acceleration = 0;
  std::int32_t condition = 0;
  std::int32_t morale = 0;
  std::int32_t aggression = 0;

  static void Describe(RecordSchema<PlayerAttributes>& schema);
};
