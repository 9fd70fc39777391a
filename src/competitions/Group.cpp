/*
 * Turns a group id into its display name and tells which countries the group's teams come from,
 * without changing the group.
 */
#include "competitions/Group.h"

#include <algorithm>

std::string Group::ToName(std::int32_t groupId) {
  // Ids outside the name table, negative ones included, are shown as plain numbers: 9 gives "GROUP
  // - 9".
  if (groupId >= 0 && static_cast<std::size_t>(groupId) < _groupNames.size())
    return "GROUP - " + std::string(_groupNames[static_cast<std::size_t>(groupId)]);
  return "GROUP - " + std::to_string(groupId);
}

List<std::string> Group::GetCountries() const {
  List<std::string> countries;
  for (const Ref<TeamData>& team : teams)
    if (std::find(countries.begin(), countries.end(), team->country) == countries.end())
      countries.push_back(team->country);
  return countries;
}

bool Group::HasCountry(const std::string& country) const {
  return std::any_of(teams.begin(), teams.end(), [&](const Ref<TeamData>& t) { return t->country == country; });
}
