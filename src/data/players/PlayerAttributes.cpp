/*
 * Computes bounded factors from the attributes and describes the fields to the record schema.
 */
#include "data/players/PlayerAttributes.h"

#include <algorithm>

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

float PlayerAttributes::CappedRatio(std::int32_t attribute, float cap) {
  // The test also avoids dividing by zero. With a cap of 5, attribute 50 gives 3, while 20 would
  // give 7.5 and is cut to 5.
  return attribute > 0 ? std::min(150.0f / static_cast<float>(attribute), cap) : cap;
}

float PlayerAttributes::GetBallControlValue() const {
  // Reaches 1.3 at 100; the floor of 0.8 holds up to 61, which alone would give 0.793.
  return std::max(static_cast<float>(ballControl) * 1.3f / 100, 0.8f);
}

float PlayerAttributes::GetDribblingValue(bool isSprint) const {
  // Sprinting lowers the whole range, 1.25 to 2.5 instead of 1.5 to 3; the lower end holds up to
  // dribbling 50.
  float m = isSprint ? 2.5f : 3.0f;
  return std::max(m * static_cast<float>(dribbling) / 100, m * 0.5f);
}
