#include "data/TeamTactics.h"

#include "foundation/RecordCodec.h"

void TeamTactics::Describe(RecordSchema<TeamTactics>& schema) {
  schema.Name("TeamTactics");
  schema.Field("teamId", &TeamTactics::teamId);
  schema.Field("tacticalPoints", &TeamTactics::tacticalPoints);
  schema.Field("defensivePos", &TeamTactics::defensivePos);
  schema.Field("offensivePos", &TeamTactics::offensivePos);
}
