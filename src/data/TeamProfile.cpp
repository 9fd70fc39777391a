/*
 * Loads, creates, upgrades and saves a team's kit file. LoadUserProfile puts its result into the
 * shared data, which SaveUserProfile later writes; LoadProfile serves any team and leaves data
 * alone. Writing goes through SaveProfile, which stamps the current version. While loading, a
 * failed write is logged, whereas SaveUserProfile and SaveProfile let the exception reach the
 * caller.
 */
#include "data/TeamProfile.h"

#include <exception>

#include "data/TeamData.h"
#include "data/User.h"
#include "foundation/DataVersion.h"
#include "foundation/FileManager.h"
#include "foundation/FilePath.h"
#include "foundation/RecordCodec.h"
#include "platform/Log.h"

Ref<TeamProfile> TeamProfile::data;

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

namespace {
// Loading goes on with the profile in memory when it cannot be stored.
void SaveOrReport(TeamProfile& profile) {
  try {
    TeamProfile::SaveProfile(profile);
  } catch (const std::exception& e) {
    platform::Log::Error(std::string("team profile not saved: ") + e.what());
  }
}
}  // namespace

Ref<TeamProfile> TeamProfile::CreateProfile(TeamData& team) {
  auto profile = std::make_shared<TeamProfile>();
  profile->dataVersion = std::string(validDataVersion);
  profile->teamId = team.id;
  profile->modelId = 0;
  profile->gkModelId = 0;
  // The ids refer to kits of one type: outfield kit 1 and goalkeeper kit 1 are different kits in
  // the same list.
  profile->homeJerseyId = 1;
  profile->awayJerseyId = 2;
  profile->homeGkJerseyId = 1;
  profile->awayGkJerseyId = 2;
  profile->jerseys = team.CreateJerseys();
  for (Ref<Jersey>& kit : team.CreateGkJerseys()) profile->jerseys.push_back(kit);
  return profile;
}

void TeamProfile::LoadUserProfile() {
  // Returning here leaves data as it was.
  if (!User::team) {
    platform::Log::Error("no user team to load the profile of");
    return;
  }
  TeamData& userTeam = *User::team;
  data = LoadProfile(userTeam);
  if (data && data->teamId == userTeam.id) return;
  // Must come before the new profile is saved, since that uses the same file name. A file that was
  // read but names another team is replaced without this step.
  if (!data) FileManager::KeepAside(FilePath::Profiles(), FileName(userTeam.id));
  data = CreateProfile(userTeam);
  SaveOrReport(*data);
}

Ref<TeamProfile> TeamProfile::LoadProfile(const TeamData& team) {
  Ref<TeamProfile> profile = FileManager::LoadData<TeamProfile>(FilePath::Profiles(), FileName(team.id));
  if (!profile) return nullptr;
  // The loops below dereference the kits unchecked, so null entries have to go first.
  std::erase(profile->jerseys, nullptr);
  for (Ref<Jersey>& kit : profile->jerseys) kit->Initialize();
  // A newer game's profile is read as it is; another team's is never written over that team's.
  if (profile->dataVersion == validDataVersion || profile->teamId != team.id) return profile;
  if (DataVersion::IsNewer(profile->dataVersion, std::string(validDataVersion))) return profile;
  // Kits got their logo and front-number switches after "1.0".
  if (DataVersion::Compare(profile->dataVersion, "1.0") <= 0) {
    for (Ref<Jersey>& kit : profile->jerseys) {
      kit->showLogos = !kit->isUserData;
      kit->showFrontNum = team.isNational();
    }
  }
  // If the write fails, the upgraded profile is still returned, and the old file is upgraded again
  // on the next load.
  SaveOrReport(*profile);
  platform::Log::Info("TeamProfile->OnDataVersionChanged()");
  return profile;
}

void TeamProfile::SaveUserProfile() {
  if (data) SaveProfile(*data);
}

void TeamProfile::SaveProfile(TeamProfile& profile) {
  // The colours have to be committed before the write, or the file would miss them.
  for (Ref<Jersey>& kit : profile.jerseys)
    if (kit) kit->SaveMaskColors();
  profile.dataVersion = std::string(validDataVersion);
  // The file is chosen by the profile's own teamId, not by the team it was loaded for. That is why
  // loading does not save a profile with a foreign id.
  FileManager::SaveData(FilePath::Profiles(), FileName(profile.teamId), profile);
}

// The list is new but the kits are shared, so a change to one of them changes the profile.
List<Ref<Jersey>> TeamProfile::GetJerseys() const {
  List<Ref<Jersey>> out;
  for (const Ref<Jersey>& kit : jerseys)
    if (kit && kit->isPlayer()) out.push_back(kit);
  return out;
}

List<Ref<Jersey>> TeamProfile::GetGkJerseys() const {
  List<Ref<Jersey>> out;
  for (const Ref<Jersey>& kit : jerseys)
    if (kit && kit->isGk()) out.push_back(kit);
  return out;
}

// Both type and id must match, as ids repeat between outfield and goalkeeper kits. The first match
// wins.
Ref<Jersey> TeamProfile::Find(JerseyType type, std::int32_t id) const {
  for (const Ref<Jersey>& kit : jerseys)
    if (kit && kit->type == type && kit->id == id) return kit;
  return nullptr;
}
