#pragma once
#include <map>
#include <string>

#include "World.h"

// The JSON lists of the shipped database: an object whose one field "list" holds the records,
// each with its saved fields by name in the order of its member table (enumerations as
// numbers), one record a line.
class JsonExport {
 public:
  static std::string Orgs(const List<Ref<OrgData>>& orgs);
  static std::string Teams(const List<Ref<TeamData>>& teams);
  static std::string Players(const List<Ref<PlayerData>>& players);
  // The organisation ids by code of an organisations list written before; empty when the
  // text holds none.
  static std::map<std::string, int> OrgIds(const std::string& json);
};
