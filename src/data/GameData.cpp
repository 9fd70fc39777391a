#include "data/GameData.h"

#include "foundation/RecordCodec.h"

void GameData::Describe(RecordSchema<GameData>& schema) {
  schema.Name("GameData");
  schema.Field("dataVersion", &GameData::dataVersion);
  schema.Field("gameId", &GameData::gameId);
  schema.Field("id", &GameData::id);
  schema.Field("season", &GameData::season);
  schema.Field("week", &GameData::week);
  schema.Field("weekCount", &GameData::weekCount);
  schema.Field("phase", &GameData::phase);
  schema.Field("isCompleted", &GameData::isCompleted);
  schema.Field("isEliminated", &GameData::isEliminated);
  schema.Field("createGroups", &GameData::createGroups);
  schema.Field("xp", &GameData::xp);
  schema.Field("org", &GameData::org);
  schema.Field("teams", &GameData::teams);
  schema.Field("matches", &GameData::matches);
}
