#include "data/MatchData.h"

#include "foundation/RecordCodec.h"

void MatchData::Describe(RecordSchema<MatchData>& schema) {
  schema.Name("MatchData");
  schema.Field("id", &MatchData::id);
  schema.Field("num", &MatchData::num);
  schema.Field("groupId", &MatchData::groupId);
  schema.Field("played", &MatchData::played);
  schema.Field("week", &MatchData::week);
  schema.Field("phase", &MatchData::phase);
  schema.Field("mode", &MatchData::mode);
  schema.Field("team1Id", &MatchData::team1Id);
  schema.Field("team2Id", &MatchData::team2Id);
  schema.Field("stats1", &MatchData::stats1);
  schema.Field("stats2", &MatchData::stats2);
}
