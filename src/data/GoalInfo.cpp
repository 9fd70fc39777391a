/*
 * Lists the fields that make up a goal's record: player, minute and action.
 */
#include "data/GoalInfo.h"

#include "foundation/RecordCodec.h"

void GoalInfo::Describe(RecordSchema<GoalInfo>& schema) {
  schema.Name("GoalInfo");
  schema.Field("playerId", &GoalInfo::playerId);
  schema.Field("minute", &GoalInfo::minute);
  schema.Field("action", &GoalInfo::action);
}
