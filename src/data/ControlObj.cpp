#include "data/ControlObj.h"

#include "foundation/RecordCodec.h"

void ControlObj::Describe(RecordSchema<ControlObj>& schema) {
  schema.Name("ControlObj");
  schema.Field("name", &ControlObj::name);
  schema.Field("posX", &ControlObj::posX);
  schema.Field("posY", &ControlObj::posY);
}
