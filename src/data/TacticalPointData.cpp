/*
 * Registers the board point's id and the player's id, the two stored fields.
 */
#include "data/TacticalPointData.h"

#include "foundation/RecordCodec.h"

void TacticalPointData::Describe(RecordSchema<TacticalPointData>& schema) {
  schema.Name("TacticalPointData");
  schema.Field("id", &TacticalPointData::id);
  schema.Field("playerId", &TacticalPointData::playerId);
}
