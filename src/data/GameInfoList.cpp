/*
 * Maps the saved-careers list to its record: the uid and the entries.
 */
#include "data/GameInfoList.h"

#include "foundation/RecordCodec.h"

void GameInfoList::Describe(RecordSchema<GameInfoList>& schema) {
  schema.Name("GameInfoList");
  schema.Field("uid", &GameInfoList::uid);
  schema.Field("games", &GameInfoList::games);
}
