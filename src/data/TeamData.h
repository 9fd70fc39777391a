#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/DataObj.h"
#include "data/JerseyType.h"
#include "data/TeamType.h"
#include "data/players/PlayerData.h"
#include "foundation/Ref.h"
#include "platform/Math.h"

template <class T>
class RecordSchema;
class Jersey;
class OrgData;
class TeamInfo;

namespace platform {
class Texture;
}

// A club or national team, with its two kit definitions and, in careers, its squad.
class TeamData : public DataObj {
 public:
  std::int32_t ref_id = 0;  // above 0: the team plays with the squad of that team
  std::int32_t org1_id = 0;
  std::int32_t org2_id = 0;
  TeamType type{};
  std::int32_t strength = 0;
  std::string j1_name;  // home kit: mask name and four hex colours
  std::string j1_c1;
  std::string j1_c2;
  std::string j1_c3;
  std::string j1_c4;
  std::string j2_name;  // away kit
  std::string j2_c1;
  std::string j2_c2;
  std::string j2_c3;
  std::string j2_c4;
  std::int32_t rank = 0;
  std::int32_t groupId = 0;
  bool isEliminated = false;
  List<Ref<PlayerData>> players;

  // Not saved.
  Ref<TeamInfo> info;  // the sheet of the match last made up for this team
  bool squadUpdated = false;
  std::int32_t majorNum = 0;
  std::shared_ptr<platform::Texture> _jerseyLogo;
  std::string _byName;

  static void Describe(RecordSchema<TeamData>& schema);

  // Every shipped team, read afresh on each call; those of an organisation (by org1_id or
  // org2_id); fresh copies of the listed teams, in shipped order; the one with that id or null.
  static List<Ref<TeamData>> GetTeams();
  static List<Ref<TeamData>> GetTeams(const OrgData& org);
  static List<Ref<TeamData>> GetTeams(const List<Ref<TeamData>>& list);
  static Ref<TeamData> GetTeam(std::int32_t id);

  Ref<PlayerData> GetPlayer(std::int32_t playerId) const;
  // The same id as the user's team (User::team); false while there is none.
  bool IsUserTeam() const;
  // A shallow copy: the players list is shared.
  Ref<TeamData> Clone() const { return std::make_shared<TeamData>(*this); }
  // By shown name, as a reader orders names.
  int CompareTo(TeamData& other);
  // By strength, ascending.
  int CompareToStrength(const TeamData& other) const;

  bool isRefTeam() const { return ref_id > 0; }
  bool isClub() const { return type == TeamType::Club; }
  bool isNational() const { return type == TeamType::National; }
  platform::Color color1() const;
  platform::Color color2() const;

  // The shown name at display length (at most 16 characters), the same in upper case, and the
  // three-letter code; built on first use and cached.
  const std::string& byName();
  std::string upName();
  const std::string& shortName() override;
  void OnNameChanged() override;
  void ResetImage() override;

  // Kits. The colours of kit id (home below 2, else away), four of them.
  std::vector<platform::Color> GetJerseyColors(std::int32_t id) const;
  // [c1, c2, c1, c4] with c1 and c2 random; c4 is c1 for a goalkeeper kit, else one of c1,
  // "F2F2F2" and "1A1A1A".
  static std::vector<platform::Color> MakeJerseyColors(JerseyType jerseyType);
  // [c1, c2, c1, one of c1, "F2F2F2" and "1A1A1A"].
  static std::vector<platform::Color> MakeJerseyColors(platform::Color c1, platform::Color c2);
  // The home and away kits, and for the user's team a third one.
  List<Ref<Jersey>> CreateJerseys();
  // Two goalkeeper kits on different random masks.
  List<Ref<Jersey>> CreateGkJerseys();
  // The logo with a transparent border of a 32nd of its width, for the kit's logo slot.
  std::shared_ptr<platform::Texture> jerseyLogo();
};
