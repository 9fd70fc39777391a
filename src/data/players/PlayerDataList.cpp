/*
 * Maps the players list to the record key "players" through a codec schema.
 */
#include "data/players/PlayerDataList.h"

#include "foundation/RecordCodec.h"

void PlayerDataList::Describe(RecordSchema<PlayerDataList>& schema) {
  schema.Name("PlayerDataList");
  schema.Field("players", &PlayerDataList::players);
}
