#include "data/players/PlayerStats.h"

#include "foundation/RecordCodec.h"

void PlayerStats::Describe(RecordSchema<PlayerStats>& schema) {
  schema.Name("PlayerStats");
  schema.Field("orgId", &PlayerStats::orgId);
  schema.Field("yellows", &PlayerStats::yellows);
  schema.Field("suspended", &PlayerStats::suspended);
  schema.Field("suspensionTime", &PlayerStats::suspensionTime);
  schema.Field("cardSuspension", &PlayerStats::cardSuspension);
  schema.Field("apps", &PlayerStats::apps);
  schema.Field("goals", &PlayerStats::goals);
  schema.Field("assists", &PlayerStats::assists);
  schema.Field("saves", &PlayerStats::saves);
  schema.Field("ycards", &PlayerStats::ycards);
  schema.Field("rcards", &PlayerStats::rcards);
}
