#include "data/TeamData.h"

#include "foundation/RecordCodec.h"

void TeamData::Describe(RecordSchema<TeamData>& schema) {
  schema.Name("TeamData");
  schema.Field("ref_id", &TeamData::ref_id);
  schema.Field("org1_id", &TeamData::org1_id);
  schema.Field("org2_id", &TeamData::org2_id);
  schema.Field("type", &TeamData::type);
  schema.Field("strength", &TeamData::strength);
  schema.Field("j1_name", &TeamData::j1_name);
  schema.Field("j1_c1", &TeamData::j1_c1);
  schema.Field("j1_c2", &TeamData::j1_c2);
  schema.Field("j1_c3", &TeamData::j1_c3);
  schema.Field("j1_c4", &TeamData::j1_c4);
  schema.Field("j2_name", &TeamData::j2_name);
  schema.Field("j2_c1", &TeamData::j2_c1);
  schema.Field("j2_c2", &TeamData::j2_c2);
  schema.Field("j2_c3", &TeamData::j2_c3);
  schema.Field("j2_c4", &TeamData::j2_c4);
  schema.Field("rank", &TeamData::rank);
  schema.Field("groupId", &TeamData::groupId);
  schema.Field("isEliminated", &TeamData::isEliminated);
  schema.Field("players", &TeamData::players);
  DescribeBase(schema);
}
