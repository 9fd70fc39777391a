#pragma once
#include <cstdint>
#include <string>

#include "data/DataObj.h"
#include "data/OrgType.h"
#include "data/Phase.h"
#include "data/TeamType.h"
#include "foundation/Ref.h"

template <class T>
class RecordSchema;

// A league, cup or tournament.
class OrgData : public DataObj {
 public:
  OrgType type{};
  TeamType teamType{};
  std::int32_t teamCount = 0;
  std::int32_t roundCount = 0;  // above 1, ties have two legs
  std::int32_t level = 0;       // 1 top division, 2 second, others lower
  std::int32_t rating = 0;
  std::string code;

  static void Describe(RecordSchema<OrgData>& schema);

  // Every shipped organisation in stored order, read afresh on each call.
  static List<Ref<OrgData>> GetOrgs();
  // The first shipped organisation with that id, or with that code; null when none.
  static Ref<OrgData> GetOrg(std::int32_t id);
  static Ref<OrgData> GetOrg(const std::string& code);

  Ref<OrgData> Clone() const { return std::make_shared<OrgData>(*this); }
  // By level, ascending.
  int CompareTo(const OrgData& other) const;

  bool isLeague() const { return type == OrgType::League; }
  bool isTournament() const { return type == OrgType::Tournament; }
  bool isClub() const { return teamType == TeamType::Club; }
  bool isNational() const { return teamType == TeamType::National; }
  bool isClubLeague() const { return isClub() && isLeague(); }
  bool isNationalLeague() const { return isNational() && isLeague(); }
  bool isClubTournament() const { return isClub() && isTournament(); }
  bool isNationalTournament() const { return isNational() && isTournament(); }
  std::int32_t groupCount() const { return teamCount / 4; }

  // "Season 2  |  Week 5" for a league, the phase's name for a tournament, else empty.
  std::string GetStatus(std::int32_t season, std::int32_t week, Phase phase) const;

  // The user team's strength when a league career starts here, and its cap.
  std::int32_t GetInitialTeamStrength() const;
  std::int32_t GetMaxTeamStrength() const;
};
