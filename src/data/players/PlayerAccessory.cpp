#include "data/players/PlayerAccessory.h"

#include "foundation/RecordCodec.h"

void PlayerAccessory::Describe(RecordSchema<PlayerAccessory>& schema) {
  schema.Name("PlayerAccessory");
  schema.Field("type", &PlayerAccessory::type);
  schema.Field("active", &PlayerAccessory::active);
  schema.Field("color", &PlayerAccessory::color);
  schema.Field("kitId", &PlayerAccessory::kitId);
  schema.Field("kind", &PlayerAccessory::kind);
  schema.Field("skin", &PlayerAccessory::skin);
}
