#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Country.h"
#include "NameMaker.h"
#include "PlayerMaker.h"
#include "World.h"

// Builds the whole fictional world from one seed: the organisations of the id plan, the clubs
// of every country and league, the continental-only and hidden clubs, the national teams, and
// every squad. The same seed always gives the same world.
class WorldBuilder {
 public:
  static constexpr std::uint64_t kSeed = 0x70C4112E2025ull;
  // The country whose top league has 20 clubs (the others have 12).
  static constexpr const char* kBigLeagueCountry = "EN";

  explicit WorldBuilder(std::uint64_t seed = kSeed);
  World Build();

  // The organisations alone, as they are planned (no teams or players needed).
  static List<Ref<OrgData>> PlanOrgs();

 private:
  struct ClubPlan {
    Ref<TeamData> team;
    int squadSize;
  };
  // What a scoreboard and a table show of the clubs of one competition or country: their
  // three-letter codes and display-length names, none twice.
  struct ShownNames {
    std::set<std::string> codes;
    std::set<std::string> names;
    bool Free(const std::string& club) const;
    void Add(const std::string& club);
    void Remove(const std::string& club);
  };

  void MakeClubs();
  void MakeClubsOf(const Country& country, int level, int count);
  void MakeContinentalClubs();
  void MakeHiddenClubs();
  void MakeNationalTeams();
  void AssignContinentalPlaces();
  void DistinctContinentalNames();
  void MakeClubSquads();
  void MakeSquad(const ClubPlan& club);
  void MakeNationalSquads();
  void PickNationalSquad(const Ref<TeamData>& team, const Country& country);
  void MakeNationalOnlySquad(const Ref<TeamData>& team, const Country& country);
  void AssignCaptains();
  void OrderPlayers();

  Ref<TeamData> NewTeam(TeamType type, const Country* country);
  int DrawStrength(std::set<int>& used, int lo, int hi, WorldRandom& random);
  const Country& PickNationality(const Country& home, int foreignPercent, WorldRandom& random);
  const OrgData& Org(const std::string& code) const;
  WorldRandom Random(const std::string& purpose) const;

  std::uint64_t _seed;
  World _world;
  NameMaker _names;
  PlayerMaker _players{_names};
  std::vector<ClubPlan> _clubs;
  std::set<int> _clubStrengths;
  std::map<std::string, ShownNames> _shownByCountry;
  std::set<int> _nationalStrengths;
  std::map<int, List<Ref<PlayerData>>> _squads;     // club id -> its players
  std::map<int, List<Ref<PlayerData>>> _nationals;  // national team id -> its players
  int _nextTeamId = 1;
};
