#include "foundation/util/SafeInt.h"

#include "foundation/RecordCodec.h"

void SafeInt::Describe(RecordSchema<SafeInt>& schema) {
  schema.Name("SafeInt");
  schema.Field("_data", &SafeInt::_data);
  schema.Field("_offset1", &SafeInt::_offset1);
  schema.Field("_offset2", &SafeInt::_offset2);
}
