/*
 * Ties the root record and its one list of teams to their stored names.
 */
#include "data/TeamDataList.h"

#include "foundation/RecordCodec.h"

void TeamDataList::Describe(RecordSchema<TeamDataList>& schema) {
  schema.Name("TeamDataList");
  schema.Field("teams", &TeamDataList::teams);
}
