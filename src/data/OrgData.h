#pragma once
#include <cstdint>
#include <string>

#include "data/DataObj.h"
#include "data/OrgType.h"
#include "data/TeamType.h"

template <class T>
class RecordSchema;

// A league, cup or tournament.
class OrgData : public DataObj {
 public:
  OrgType type{};
  TeamType teamType{};
  std::int32_t teamCount = 0;
  std::int32_t roundCount = 0;
  std::int32_t level = 0;
  std::int32_t rating = 0;
  std::string code;

  static void Describe(RecordSchema<OrgData>& schema);
};
