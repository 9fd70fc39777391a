/*
 * Loads the shipped competitions and derives the strength limits and the status line from a
 * competition's type and level. Both GetOrg lookups load the list again through GetOrgs, so a
 * caller with many ids should fetch it once.
 */
#include "data/OrgData.h"

#include <algorithm>

#include "data/OrgDataList.h"
#include "data/PhaseExt.h"
#include "foundation/RecordCodec.h"
#include "foundation/ResourcesManager.h"

void OrgData::Describe(RecordSchema<OrgData>& schema) {
  schema.Name("OrgData");
  schema.Field("type", &OrgData::type);
  schema.Field("teamType", &OrgData::teamType);
  schema.Field("teamCount", &OrgData::teamCount);
  schema.Field("roundCount", &OrgData::roundCount);
  schema.Field("level", &OrgData::level);
  schema.Field("rating", &OrgData::rating);
  schema.Field("code", &OrgData::code);
  DescribeBase(schema);
}

List<Ref<OrgData>> OrgData::GetOrgs() {
  Ref<OrgDataList> list = ResourcesManager::LoadData<OrgDataList>("Data/orgs");
  if (!list) return {};
  // Empties the loaded record, which relies on each load giving a fresh one.
  List<Ref<OrgData>> orgs = std::move(list->orgs);
  // The GetOrg loops use the entries without a null check and depend on this.
  std::erase(orgs, nullptr);
  return orgs;
}

Ref<OrgData> OrgData::GetOrg(std::int32_t id) {
  for (Ref<OrgData>& org : GetOrgs())
    if (org->id == id) return org;
  return nullptr;
}

Ref<OrgData> OrgData::GetOrg(const std::string& code) {
  for (Ref<OrgData>& org : GetOrgs())
    if (org->code == code) return org;
  return nullptr;
}

int OrgData::CompareTo(const OrgData& other) const { return level < other.level ? -1 : level > other.level ? 1 : 0; }

std::int32_t OrgData::GetInitialTeamStrength() const { return level == 1 ? 400 : level == 2 ? 300 : 200; }

std::int32_t OrgData::GetMaxTeamStrength() const {
  // A tournament gets the highest cap whatever its level: at level 3 it has 950, a league 550.
  if (level == 1 || isTournament()) return 950;
  return level == 2 ? 750 : 550;
}

std::string OrgData::GetStatus(std::int32_t season, std::int32_t week, Phase phase) const {
  if (isLeague()) return "Season " + std::to_string(season) + "  |  Week " + std::to_string(week);
  if (isTournament()) return PhaseExt::ToName(phase);
  return "";
}
