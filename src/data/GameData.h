#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "data/MatchData.h"
#include "data/OrgData.h"
#include "data/Phase.h"
#include "data/TeamData.h"
#include "foundation/Ref.h"
#include "foundation/util/SafeInt.h"

template <class T>
class RecordSchema;

// One competition of a career, with its own copies of its organisation and teams.
class GameData {
 public:
  static constexpr std::string_view validDataVersion = "1.2";

  std::string dataVersion;
  std::string gameId;
  std::int32_t id = 0;
  std::int32_t season = 0;
  std::int32_t week = 0;
  std::int32_t weekCount = 0;
  Phase phase{};
  bool isCompleted = false;
  bool isEliminated = false;
  bool createGroups = false;
  SafeInt xp;
  Ref<OrgData> org;
  List<Ref<TeamData>> teams;
  List<Ref<MatchData>> matches;

  static void Describe(RecordSchema<GameData>& schema);
};
