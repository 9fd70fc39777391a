#pragma once
#include <cstdint>
#include <string>

#include "data/OrgData.h"
#include "data/Phase.h"
#include "data/TeamData.h"
#include "foundation/Ref.h"

template <class T>
class RecordSchema;

// A saved career's entry in the saved-careers list.
class GameInfo {
 public:
  std::string gameId;
  std::int32_t orgId = 0;
  std::int32_t teamId = 0;
  std::int32_t season = 0;
  std::int32_t week = 0;
  Phase phase{};
  std::int32_t teamRank = 0;
  std::int32_t teamStrength = 0;
  bool isCompleted = false;

  // Not saved: the looked-up organisation and team.
  Ref<OrgData> _org;
  Ref<TeamData> _team;
  // Not saved: after the career was started again, the files of the earlier start that are
  // still on disk; they go once every competition of the new start is saved.
  List<std::string> _oldFiles;

  static void Describe(RecordSchema<GameInfo>& schema);

  // The shipped organisation and team, looked up once; every access forgets their cached names
  // and images, so that renames and new logos show. Null when the shipped lists lack them.
  const Ref<OrgData>& org();
  const Ref<TeamData>& team();
  void DataChanged();
  // The main competition's status text for the load screen.
  std::string GetStatus();
};
