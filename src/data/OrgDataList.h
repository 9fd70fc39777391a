#pragma once
#include "data/OrgData.h"
#include "foundation/Ref.h"

template <class T>
class RecordSchema;

// The root of the shipped organisations.
class OrgDataList {
 public:
  List<Ref<OrgData>> orgs;

  static void Describe(RecordSchema<OrgDataList>& schema);
};
