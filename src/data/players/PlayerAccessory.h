#pragma once
#include <cstdint>

#include "data/players/AccessoryType.h"
#include "foundation/color/ColorX.h"

template <class T>
class RecordSchema;

// One item a player wears with one kit (kit 0 for boots, which every kit shares).
class PlayerAccessory {
 public:
  AccessoryType type{};
  bool active = false;
  ColorX color;
  std::int32_t kitId = 0;
  std::int32_t kind = 0;
  std::int32_t skin = 0;

  static void Describe(RecordSchema<PlayerAccessory>& schema);
};
