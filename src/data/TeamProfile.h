#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "data/Jersey.h"
#include "foundation/Ref.h"

template <class T>
class RecordSchema;
class TeamData;

// A team's kits, which of them it wears at home and away, and the players whose models preview
// them. One file per team: Profiles + "profile_" + team id.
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

  // The user team's profile, set when the career hub or a quick game is entered.
  static Ref<TeamProfile> data;
  // Start-up state again: no profile loaded.
  static void Reset() { data = nullptr; }

  // Loads the profile of the user's team (User::team, which must be set) into data, or makes
  // and saves a new one when there is none or it belongs to another team.
  static void LoadUserProfile();
  // The profile of any team with its kits initialised and upgraded; null when there is none.
  static Ref<TeamProfile> LoadProfile(const TeamData& team);
  static void SaveUserProfile();
  // Commits every kit's colours and writes the profile. Throws when it cannot be written.
  static void SaveProfile(TeamProfile& profile);

  List<Ref<Jersey>> GetJerseys() const;
  List<Ref<Jersey>> GetGkJerseys() const;
  // The kit of that role, or null when the list holds no kit of that id.
  Ref<Jersey> homeJersey() const { return Find(JerseyType::Player, homeJerseyId); }
  Ref<Jersey> awayJersey() const { return Find(JerseyType::Player, awayJerseyId); }
  Ref<Jersey> homeGkJersey() const { return Find(JerseyType::Goalkeeper, homeGkJerseyId); }
  Ref<Jersey> awayGkJersey() const { return Find(JerseyType::Goalkeeper, awayGkJerseyId); }
  Ref<Jersey> GetHomeJersey(bool isGk) const { return isGk ? homeGkJersey() : homeJersey(); }
  Ref<Jersey> GetAwayJersey(bool isGk) const { return isGk ? awayGkJersey() : awayJersey(); }

  static std::string FileName(std::int32_t teamId) { return "profile_" + std::to_string(teamId); }

 private:
  Ref<Jersey> Find(JerseyType type, std::int32_t id) const;
  static Ref<TeamProfile> CreateProfile(TeamData& team);
};
