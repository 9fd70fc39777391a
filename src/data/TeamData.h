#pragma once
#include <cstdint>
#include <string>

#include "data/DataObj.h"
#include "data/TeamType.h"
#include "data/players/PlayerData.h"
#include "foundation/Ref.h"

template <class T>
class RecordSchema;

// A club or national team, with its two kit definitions and, in careers, its squad.
class TeamData : public DataObj {
 public:
  std::int32_t ref_id = 0;
  std::int32_t org1_id = 0;
  std::int32_t org2_id = 0;
  TeamType type{};
  std::int32_t strength = 0;
  std::string j1_name;
  std::string j1_c1;
  std::string j1_c2;
  std::string j1_c3;
  std::string j1_c4;
  std::string j2_name;
  std::string j2_c1;
  std::string j2_c2;
  std::string j2_c3;
  std::string j2_c4;
  std::int32_t rank = 0;
  std::int32_t groupId = 0;
  bool isEliminated = false;
  List<Ref<PlayerData>> players;

  // Not saved.
  bool squadUpdated = false;
  std::int32_t majorNum = 0;
  std::string _byName;

  static void Describe(RecordSchema<TeamData>& schema);
};
