#pragma once
#include <cstdint>
#include <string>

#include "data/players/AccessoryType.h"
#include "foundation/Ref.h"
#include "foundation/color/ColorX.h"
#include "platform/Math.h"

template <class T>
class RecordSchema;

// One item a player wears with one kit (kit 0 for boots, which every kit shares).
class PlayerAccessory {
 public:
  // Team kits are numbered 1 (home), 2 (away) and 3 (the user team's extra kit).
  static constexpr std::int32_t maxKitId = 3;

  AccessoryType type{};
  bool active = false;
  ColorX color;
  std::int32_t kitId = 0;
  std::int32_t kind = 0;
  std::int32_t skin = 0;

  PlayerAccessory() = default;
  PlayerAccessory(AccessoryType type, bool active, platform::Color color, std::int32_t kitId, std::int32_t kind,
                  std::int32_t skin);

  platform::Color GetColor() const { return {color.r, color.g, color.b, color.a}; }
  void SetColor(platform::Color value) { color = ColorX(value.r, value.g, value.b, value.a); }

  // Boots a random boots colour; sleeves, gloves and wristbands their own; white for the rest.
  static platform::Color GetDefaultColor(AccessoryType type);
  // The type whose name equals name in any case; None when nothing matches.
  static AccessoryType NameToType(const std::string& name);
  // Boots of kit 0; for a goalkeeper also socks and keeper gloves of kits 1 and 2.
  static List<Ref<PlayerAccessory>> CreateDefaults(bool isGk);

  // How many variants the player models have of the type: kinds run from 0 to this minus 1.
  static std::int32_t GetKindCount(AccessoryType type);
  // Brings an item read from a file into range: false for one that cannot be worn at all (no
  // such type, or no such kit); otherwise its kind is clamped and boots are moved to kit 0.
  bool MakeValid();

  static void Describe(RecordSchema<PlayerAccessory>& schema);
};
