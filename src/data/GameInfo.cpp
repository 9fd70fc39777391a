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
