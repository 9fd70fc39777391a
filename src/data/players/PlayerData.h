#pragma once
#include <cstdint>

#include "data/DataObj.h"
#include "data/players/FieldPos.h"
#include "data/players/Foot.h"
#include "data/players/MainPos.h"
#include "data/players/PlayerAccessory.h"
#include "data/players/PlayerAttributes.h"
#include "data/players/PlayerStats.h"
#include "foundation/Ref.h"

template <class T>
class RecordSchema;

// A footballer: the shipped database's entry, or a team's own copy of it.
class PlayerData : public DataObj {
 public:
  std::int32_t ct_id = 0;
  std::int32_t nt_id = 0;
  std::int32_t birth = 0;
  std::int32_t height = 0;
  std::int32_t price = 0;
  std::int32_t ovr = 0;
  std::int32_t head = 0;
  std::int32_t skin = 0;
  std::int32_t hair = 0;
  std::int32_t num1 = 0;
  std::int32_t num2 = 0;
  Foot foot{};
  MainPos mainPos{};
  FieldPos fieldPos{};
  std::int32_t teamId = 0;
  std::int32_t squadNum = 0;
  bool captain = false;
  bool injured = false;
  std::int32_t injuryType = 0;
  std::int32_t recoveryTime = 0;
  Ref<PlayerAttributes> attributes;
  List<Ref<PlayerStats>> stats;
  List<Ref<PlayerAccessory>> accessories;

  // Not saved: caches of the age and of the boots (the accessory of kit 0).
  std::int32_t _age = 0;
  Ref<PlayerAccessory> _boots;

  static void Describe(RecordSchema<PlayerData>& schema);

  // The shipped player list, loaded once at start-up.
  static List<Ref<PlayerData>> _players;
  static void Initialize();
};
