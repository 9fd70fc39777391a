#pragma once
#include <cstdint>
#include <string>

#include "data/PositioningData.h"
#include "data/TacticalPointData.h"
#include "foundation/Ref.h"

template <class T>
class RecordSchema;
class TeamData;

// A team's placement on the tactics board and its positioning sliders. One file per team:
// Profiles + "tactics_" + team id.
class TeamTactics {
 public:
  std::int32_t teamId = 0;
  List<TacticalPointData> tacticalPoints;  // empty until the tactics panel first saves one
  List<PositioningData> defensivePos;
  List<PositioningData> offensivePos;

  static void Describe(RecordSchema<TeamTactics>& schema);

  // The user team's tactics, set when the career hub or a quick game is entered.
  static Ref<TeamTactics> data;
  // Start-up state again: no tactics loaded.
  static void Reset() { data = nullptr; }

  // Loads the tactics of team into data, or makes and saves new ones when there are none or
  // they belong to another team.
  static void Load(const TeamData& team);
  // Writes data to its team's file. Throws when it cannot be written.
  static void Save();
  // ("def", DF), ("mid", MF), ("fwd", FW), every slider at 0.
  static List<PositioningData> CreateDefaultPositioningData();

  static std::string FileName(std::int32_t teamId) { return "tactics_" + std::to_string(teamId); }
};
