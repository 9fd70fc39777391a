/*
 * Prepares, upgrades, saves and queries one competition of a career. Initialize has to run before
 * the queries, because it drops the null teams and matches that they would otherwise dereference.
 * It also makes the user's team in the list the same object as User::team and points the matches
 * back at this object. Save writes the competition and the team, and for the main competition
 * copies the progress into User::info before the careers list is saved. The queries scan the
 * stored lists and hand out the same shared objects, so a change made through a result changes the
 * competition.
 */
#include "data/GameData.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <stdexcept>

#include "data/PhaseExt.h"
#include "data/SavedGames.h"
#include "data/User.h"
#include "foundation/DataVersion.h"
#include "foundation/FileManager.h"
#include "foundation/FilePath.h"
#include "foundation/RecordCodec.h"
#include "platform/Log.h"

using platform::Log;

namespace {
// Calls the test on each item without a null check, relying on MakeValid having removed the null
// entries.
template <class T>
List<Ref<T>> Where(const List<Ref<T>>& items, const std::function<bool(const T&)>& test) {
  List<Ref<T>> found;
  for (const Ref<T>& item : items)
    if (test(*item)) found.push_back(item);
  return found;
}

template <class T>
Ref<T> First(const List<Ref<T>>& items, const std::function<bool(const T&)>& test) {
  for (const Ref<T>& item : items)
    if (test(*item)) return item;
  return nullptr;
}

void CopyKits(TeamData& to, const TeamData& from) {
  to.j1_name = from.j1_name;
  to.j1_c1 = from.j1_c1;
  to.j1_c2 = from.j1_c2;
  to.j1_c3 = from.j1_c3;
  to.j1_c4 = from.j1_c4;
  to.j2_name = from.j2_name;
  to.j2_c1 = from.j2_c1;
  to.j2_c2 = from.j2_c2;
  to.j2_c3 = from.j2_c3;
  to.j2_c4 = from.j2_c4;
}

void GiveDefaultAccessories(TeamData& team) {
  for (const Ref<PlayerData>& player : team.players)
    if (player) player->SetAccessories(PlayerAccessory::CreateDefaults(player->isGoalkeeper()));
}
}  // namespace

void GameData::Describe(RecordSchema<GameData>& schema) {
  schema.Name("GameData");
  schema.Field("dataVersion", &GameData::dataVersion);
  schema.Field("gameId", &GameData::gameId);
  schema.Field("id", &GameData::id);
  schema.Field("season", &GameData::season);
  schema.Field("week", &GameData::week);
  schema.Field("weekCount", &GameData::weekCount);
  schema.Field("phase", &GameData::phase);
  schema.Field("isCompleted", &GameData::isCompleted);
  schema.Field("isEliminated", &GameData::isEliminated);
  schema.Field("createGroups", &GameData::createGroups);
  schema.Field("xp", &GameData::xp);
  schema.Field("org", &GameData::org);
  schema.Field("teams", &GameData::teams);
  schema.Field("matches", &GameData::matches);
}

void GameData::Initialize() {
  // Comes first because the upgrade and the loops below dereference teams and matches unchecked.
  MakeValid();
  if (dataVersion != validDataVersion) {
    if (DataVersion::IsNewer(dataVersion, std::string(validDataVersion))) {
      Log::Info("competition " + std::to_string(id) + " was saved by a newer version (" + dataVersion + ")");
    } else {
      Upgrade();
      // A failed save is only logged, so the player can go on with the upgraded competition in
      // memory.
      try {
        Save();
      } catch (const std::exception& e) {
        Log::Error(std::string("upgraded competition not saved: ") + e.what());
      }
    }
  }
  if (User::team)
    for (Ref<TeamData>& team : teams)
      if (team->id == User::team->id) {
        // From here the list and User::team share one object, so a change made through either
        // shows in both. Without a team of that id the list stays as it is.
        team = User::team;
        break;
      }
  for (const Ref<MatchData>& match : matches) {
    // Stores this object's own address, so a copy of the competition needs its own Initialize
    // before its matches refer to it.
    match->game = this;
    match->DataChanged();
  }
}

void GameData::MakeValid() {
  // Null teams and matches go before the loops that dereference them.
  std::erase(teams, nullptr);
  std::erase(matches, nullptr);
  for (const Ref<TeamData>& team : teams) {
    std::erase(team->players, nullptr);
    for (const Ref<PlayerData>& player : team->players) player->MakeAccessoriesValid();
  }
  for (const Ref<MatchData>& match : matches) match->MakeValid();
}

void GameData::Upgrade() {
  // The steps build on each other: a "1.0" record gets the shipped kits and then the default
  // accessories, a "1.1" record only the accessories.
  if (dataVersion == "1.0") {
    List<Ref<TeamData>> shipped = TeamData::GetTeams();
    for (const Ref<TeamData>& team : teams) {
      // The user's team is skipped so that its kits are not overwritten by the shipped ones.
      if (User::team && team->id == User::team->id) continue;
      auto from = std::find_if(shipped.begin(), shipped.end(), [&](const Ref<TeamData>& t) { return t && t->id == team->id; });
      // A team whose id is not in the shipped list keeps the kits it was saved with.
      if (from != shipped.end()) CopyKits(*team, **from);
    }
  }
  if (dataVersion == "1.0" || dataVersion == "1.1") {
    for (const Ref<TeamData>& team : teams) GiveDefaultAccessories(*team);
    // At this point User::team is still separate from its copy in the list, since Initialize joins
    // them later, so it needs the defaults itself. Limiting this to the main competition keeps the
    // upgrade of another one from resetting them again.
    if (isMainGame() && User::team) GiveDefaultAccessories(*User::team);
  }
  Log::Info("game->DataVersionChanged()");
}

void GameData::Save() {
  // Checked before anything is changed or written, so a refused competition leaves both the record
  // and the files as they were.
  if (!SavedGames::IsValidGameId(gameId) || id < 1 || id > 3)
    throw std::runtime_error("not a career competition: \"" + gameId + "\" " + std::to_string(id));
  // The competition and the team go first and the list last, so that the list never points
  // at a state that is not on disk.
  dataVersion = std::string(validDataVersion);
  std::string file = SavedGames::GameFileName(gameId, id);
  FileManager::SaveData(FilePath::Data(), file, *this);
  User::SaveTeamData();
  // Only the main competition drives the career's entry; saving competition 2 or 3 leaves its
  // season, week and phase alone.
  if (isMainGame() && User::info) {
    User::info->season = season;
    User::info->week = week;
    User::info->phase = phase;
    User::info->isCompleted = isCompleted;
    // Without a team the entry keeps its earlier rank and strength.
    if (User::team) {
      User::info->teamRank = User::team->rank;
      User::info->teamStrength = User::team->strength;
    }
    SavedGames::Save();
  }
  // Runs for every competition of the open career, not just the main one, and only after the
  // writes above have returned without throwing.
  if (User::info && User::info->gameId == gameId)
    SavedGames::OnFilesSaved(*User::info, {file, SavedGames::TeamFileName(*User::info)});
}

Ref<TeamData> GameData::GetTeam(std::int32_t teamId) const {
  return First<TeamData>(teams, [&](const TeamData& t) { return t.id == teamId; });
}

List<Ref<TeamData>> GameData::GetEliminatedTeams() const {
  return Where<TeamData>(teams, [](const TeamData& t) { return t.isEliminated; });
}

List<Ref<TeamData>> GameData::GetContinuingTeams() const {
  return Where<TeamData>(teams, [](const TeamData& t) { return !t.isEliminated; });
}

List<Ref<TeamData>> GameData::GetGroupTeams(std::int32_t groupId) const {
  return Where<TeamData>(teams, [&](const TeamData& t) { return t.groupId == groupId; });
}

std::string GameData::GetStatus() const { return org ? org->GetStatus(season, week, phase) : ""; }

bool GameData::IsDoubleRound(Phase p) const {
  // Tested first, so the final has one leg whatever the organisation's roundCount. Other play-off
  // phases have two legs even without an organisation; elsewhere a roundCount of 2 gives two and 1
  // gives one.
  if (p == Phase::Final) return false;
  return PhaseExt::IsPlayoff(p) || (org && org->roundCount > 1);
}

List<Ref<MatchData>> GameData::GetWeekMatches(std::int32_t w) const {
  return Where<MatchData>(matches, [&](const MatchData& m) { return m.week == w; });
}

List<Ref<MatchData>> GameData::GetPhaseMatches(Phase p, std::int32_t w) const {
  return Where<MatchData>(matches, [&](const MatchData& m) { return m.phase == p && m.week == w; });
}

List<Ref<MatchData>> GameData::GetGroupMatches(std::int32_t groupId) const {
  return Where<MatchData>(matches, [&](const MatchData& m) { return m.groupId == groupId; });
}

List<Ref<MatchData>> GameData::GetGroupMatches(std::int32_t groupId, std::int32_t w) const {
  return Where<MatchData>(matches, [&](const MatchData& m) { return m.groupId == groupId && m.week == w; });
}

List<Ref<MatchData>> GameData::GetMatches(Phase p, std::int32_t num) const {
  return Where<MatchData>(matches, [&](const MatchData& m) { return m.phase == p && m.num == num; });
}

// Where a pairing has two legs, this is the one stored first; GetRoundMatch selects a particular
// leg.
Ref<MatchData> GameData::GetMatch(Phase p, std::int32_t num) const {
  return First<MatchData>(matches, [&](const MatchData& m) { return m.phase == p && m.num == num; });
}

Ref<MatchData> GameData::GetRoundMatch(Phase p, std::int32_t num, std::int32_t leg) const {
  // The leg is compared with the match's week, so leg 2 finds the match stored with week 2 of that
  // phase.
  return First<MatchData>(matches, [&](const MatchData& m) { return m.phase == p && m.num == num && m.week == leg; });
}

List<Ref<MatchData>> GameData::GetTeamMatches(const TeamData& team) const {
  return Where<MatchData>(matches, [&](const MatchData& m) { return m.team1Id == team.id || m.team2Id == team.id; });
}

// Selects by the current phase and week alone, so matches of that week already played are
// included.
List<Ref<MatchData>> GameData::GetNextMatches() const { return GetPhaseMatches(phase, week); }

int GameData::GetPlayedMatchCount(const TeamData& team) const {
  return static_cast<int>(std::count_if(matches.begin(), matches.end(), [&](const Ref<MatchData>& m) {
    return m->played && (m->team1Id == team.id || m->team2Id == team.id);
  }));
}
