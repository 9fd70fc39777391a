#include "data/OrgData.h"

#include "foundation/RecordCodec.h"

void OrgData::Describe(RecordSchema<OrgData>& schema) {
  schema.Name("OrgData");
  schema.Field("type", &OrgData::type);
  schema.Field("teamType", &OrgData::teamType);
  schema.Field("teamCount", &OrgData::teamCount);
  schema.Field("roundCount", &OrgData::roundCount);
  schema.Field("level", &OrgData::level);
  schema.Field("rating", &OrgData::rating);
  schema.Field("code", &OrgData::code);
  DescribeBase(schema);
}
