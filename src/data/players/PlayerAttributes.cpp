#include "data/players/PlayerAttributes.h"

#include "foundation/RecordCodec.h"

void PlayerAttributes::Describe(RecordSchema<PlayerAttributes>& schema) {
  schema.Name("PlayerAttributes");
  schema.Field("goalkeeping", &PlayerAttributes::goalkeeping);
  schema.Field("positioning", &PlayerAttributes::positioning);
  schema.Field("tackling", &PlayerAttributes::tackling);
  schema.Field("passing", &PlayerAttributes::passing);
  schema.Field("finishing", &PlayerAttributes::finishing);
  schema.Field("ballControl", &PlayerAttributes::ballControl);
  schema.Field("dribbling", &PlayerAttributes::dribbling);
  schema.Field("speed", &PlayerAttributes::speed);
  schema.Field("acceleration", &PlayerAttributes::acceleration);
  schema.Field("condition", &PlayerAttributes::condition);
  schema.Field("morale", &PlayerAttributes::morale);
  schema.Field("aggression", &PlayerAttributes::aggression);
}
