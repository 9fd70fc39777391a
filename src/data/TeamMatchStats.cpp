#include "data/TeamMatchStats.h"

#include "foundation/RecordCodec.h"

void TeamMatchStats::Describe(RecordSchema<TeamMatchStats>& schema) {
  schema.Name("TeamMatchStats");
  schema.Field("possession", &TeamMatchStats::possession);
  schema.Field("shots", &TeamMatchStats::shots);
  schema.Field("onTarget", &TeamMatchStats::onTarget);
  schema.Field("passes", &TeamMatchStats::passes);
  schema.Field("passesComp", &TeamMatchStats::passesComp);
  schema.Field("goals", &TeamMatchStats::goals);
}
