#pragma once
#include <cstdint>
#include <string>

#include "data/Region.h"

// The base of organisations, teams and players. Each derived record lists its own fields first
// and then these, under their plain names (DescribeBase).
class DataObj {
 public:
  virtual ~DataObj() = default;

  std::int32_t id = 0;
  Region region{};
  std::string country;
  std::string name1;
  std::string name2;

  // Not saved: caches of the short and shown names.
  std::string _shortName;
  std::string _name;

  template <class Schema>
  static void DescribeBase(Schema& schema) {
    schema.Field("id", &DataObj::id);
    schema.Field("region", &DataObj::region);
    schema.Field("country", &DataObj::country);
    schema.Field("name1", &DataObj::name1);
    schema.Field("name2", &DataObj::name2);
  }
};
