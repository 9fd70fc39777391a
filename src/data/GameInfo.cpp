/*
 * Maps a saved career's entry to its record fields and finds its organisation and team from the
 * stored ids on first use. The found references stay cached until DataChanged drops them, so a
 * changed id takes effect only after that call.
 */
#include "data/GameInfo.h"

#include "foundation/RecordCodec.h"

void GameInfo::Describe(RecordSchema<GameInfo>& schema) {
  schema.Name("GameInfo");
  schema.Field("gameId", &GameInfo::gameId);
  schema.Field("orgId", &GameInfo::orgId);
  schema.Field("teamId", &GameInfo::teamId);
  schema.Field("season", &GameInfo::season);
  schema.Field("week", &GameInfo::week);
  schema.Field("phase", &GameInfo::phase);
  schema.Field("teamRank", &GameInfo::teamRank);
  schema.Field("teamStrength", &GameInfo::teamStrength);
  schema.Field("isCompleted", &GameInfo::isCompleted);
}

const Ref<OrgData>& GameInfo::org() {
  // A lookup that finds nothing leaves _org null, so the next call tries again.
  if (!_org) _org = OrgData::GetOrg(orgId);
  if (_org) _org->ReloadName(), _org->ResetImage();
  return _org;
}

const Ref<TeamData>& GameInfo::team() {
  if (!_team) _team = TeamData::GetTeam(teamId);
  if (_team) _team->ReloadName(), _team->ResetImage();
  return _team;
}

void GameInfo::DataChanged() {
  _org = nullptr;
  _team = nullptr;
}

std::string GameInfo::GetStatus() {
  const Ref<OrgData>& o = org();
  return o ? o->GetStatus(season, week, phase) : "";
}
