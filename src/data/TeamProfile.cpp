#include "data/TeamProfile.h"

#include "foundation/RecordCodec.h"

void TeamProfile::Describe(RecordSchema<TeamProfile>& schema) {
  schema.Name("TeamProfile");
  schema.Field("dataVersion", &TeamProfile::dataVersion);
  schema.Field("teamId", &TeamProfile::teamId);
  schema.Field("modelId", &TeamProfile::modelId);
  schema.Field("gkModelId", &TeamProfile::gkModelId);
  schema.Field("homeJerseyId", &TeamProfile::homeJerseyId);
  schema.Field("awayJerseyId", &TeamProfile::awayJerseyId);
  schema.Field("homeGkJerseyId", &TeamProfile::homeGkJerseyId);
  schema.Field("awayGkJerseyId", &TeamProfile::awayGkJerseyId);
  schema.Field("jerseys", &TeamProfile::jerseys);
}
