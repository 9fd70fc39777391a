#include "foundation/color/ColorX.h"

#include "foundation/RecordCodec.h"

void ColorX::Describe(RecordSchema<ColorX>& schema) {
  schema.Name("ColorX");
  schema.Field("r", &ColorX::r);
  schema.Field("g", &ColorX::g);
  schema.Field("b", &ColorX::b);
  schema.Field("a", &ColorX::a);
}
