/*
 * Registers the four stored fields of a line's sliders, pairing each name with the member that
 * holds it.
 */
#include "data/PositioningData.h"

#include "foundation/RecordCodec.h"

void PositioningData::Describe(RecordSchema<PositioningData>& schema) {
  schema.Name("PositioningData");
  schema.Field("name", &PositioningData::name);
  schema.Field("position", &PositioningData::position);
  schema.Field("verValue", &PositioningData::verValue);
  schema.Field("horValue", &PositioningData::horValue);
}
