#include "data/NameDB.h"

#include "foundation/RecordCodec.h"

void NameDB::Describe(RecordSchema<NameDB>& schema) {
  schema.Name("NameDB");
  schema.Field("dataVersion", &NameDB::dataVersion);
  schema.Field("names", &NameDB::names);
}
