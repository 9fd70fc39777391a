#include "data/Jersey.h"

#include "foundation/RecordCodec.h"

void Jersey::Describe(RecordSchema<Jersey>& schema) {
  schema.Name("Jersey");
  schema.Field("teamId", &Jersey::teamId);
  schema.Field("id", &Jersey::id);
  schema.Field("type", &Jersey::type);
  schema.Field("isUserData", &Jersey::isUserData);
  schema.Field("showLogos", &Jersey::showLogos);
  schema.Field("showFrontNum", &Jersey::showFrontNum);
  schema.Field("maskName", &Jersey::maskName);
  schema.Field("numColor", &Jersey::numColor);
  schema.ArrayField("colors", &Jersey::colors);
  schema.ArrayField("maskColors", &Jersey::maskColors);
}
