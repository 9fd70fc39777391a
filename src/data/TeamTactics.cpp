/*
 * Keeps one team's tactics in the shared data and its file. Load leaves data filled with usable
 * slider lists, whatever the file held, and writes back what it had to create; Save then stores
 * later changes.
 */
#include "data/TeamTactics.h"

#include <exception>

#include "data/TeamData.h"
#include "foundation/FileManager.h"
#include "foundation/FilePath.h"
#include "foundation/RecordCodec.h"
#include "platform/Log.h"

Ref<TeamTactics> TeamTactics::data;

void TeamTactics::Describe(RecordSchema<TeamTactics>& schema) {
  schema.Name("TeamTactics");
  schema.Field("teamId", &TeamTactics::teamId);
  schema.Field("tacticalPoints", &TeamTactics::tacticalPoints);
  schema.Field("defensivePos", &TeamTactics::defensivePos);
  schema.Field("offensivePos", &TeamTactics::offensivePos);
}

List<PositioningData> TeamTactics::CreateDefaultPositioningData() {
  return {{"def", MainPos::DF, 0, 0}, {"mid", MainPos::MF, 0, 0}, {"fwd", MainPos::FW, 0, 0}};
}

namespace {
// A failed write is logged, and play goes on with the tactics in memory.
void SaveOrReport() {
  try {
    TeamTactics::Save();
  } catch (const std::exception& e) {
    platform::Log::Error(std::string("team tactics not saved: ") + e.what());
  }
}
}  // namespace

void TeamTactics::Load(const TeamData& team) {
  // Replaces the tactics in memory at once, so unsaved changes to them must be saved before this
  // call.
  data = FileManager::LoadData<TeamTactics>(FilePath::Profiles(), FileName(team.id));
  if (!data || data->teamId != team.id) {
    if (!data) FileManager::KeepAside(FilePath::Profiles(), FileName(team.id));
    data = std::make_shared<TeamTactics>();
    data->teamId = team.id;
    data->defensivePos = CreateDefaultPositioningData();
    data->offensivePos = CreateDefaultPositioningData();
    SaveOrReport();
    return;
  }
  // A list the file lacks reads as empty; an empty one is no use to the positioning step.
  if (data->defensivePos.empty() || data->offensivePos.empty()) {
    data->defensivePos = CreateDefaultPositioningData();
    data->offensivePos = CreateDefaultPositioningData();
    SaveOrReport();
  }
}

void TeamTactics::Save() {
  // Without loaded tactics nothing is written.
  if (data) FileManager::SaveData(FilePath::Profiles(), FileName(data->teamId), *data);
}
