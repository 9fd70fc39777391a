/*
 * Registers the three fields that make up a stored name override.
 */
#include "data/NameData.h"

#include "foundation/RecordCodec.h"

void NameData::Describe(RecordSchema<NameData>& schema) {
  schema.Name("NameData");
  schema.Field("id", &NameData::id);
  schema.Field("type", &NameData::type);
  schema.Field("name", &NameData::name);
}
