#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "data/Jersey.h"
#include "foundation/Ref.h"

template <class T>
class RecordSchema;

// The user team's kits, which of them it wears at home and away, and the players whose models
// preview them.
class TeamProfile {
 public:
  static constexpr std::string_view validDataVersion = "1.1";

  std::string dataVersion;
  std::int32_t teamId = 0;
  std::int32_t modelId = 0;
  std::int32_t gkModelId = 0;
  std::int32_t homeJerseyId = 0;
  std::int32_t awayJerseyId = 0;
  std::int32_t homeGkJerseyId = 0;
  std::int32_t awayGkJerseyId = 0;
  List<Ref<Jersey>> jerseys;

  static void Describe(RecordSchema<TeamProfile>& schema);
};
