/*
 * Gives the schema the record's name and its single field, the organisations.
 */
#include "data/OrgDataList.h"

#include "foundation/RecordCodec.h"

void OrgDataList::Describe(RecordSchema<OrgDataList>& schema) {
  schema.Name("OrgDataList");
  schema.Field("orgs", &OrgDataList::orgs);
}
