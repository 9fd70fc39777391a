#pragma once
#include <cstdint>
#include <string>

#include "data/OrgData.h"
#include "data/TeamData.h"
#include "data/players/FieldPos.h"
#include "data/players/MainPos.h"
#include "data/players/PlayerData.h"
#include "foundation/Ref.h"

// The simulator's sheet of one side of a match: its strength and who plays on which slot of
// its formation. Made afresh for every simulated match and never saved.
class TeamSheet {
 public:
  // A player and the slot he fills; the slot's position, not his own, decides what he does.
  struct Slot {
    Ref<PlayerData> player;
    MainPos mainPos = MainPos::None;
    FieldPos fieldPos = FieldPos::None;
  };

  Ref<TeamData> team;
  std::int32_t strength = 0;
  std::string formationName;
  List<Slot> squad;  // by slot position

  // The team's sheet with its own strength. The user's team plays the line-up saved on the
  // tactics board when there is one for it; any other team (and the user's without one) a
  // formation drawn from the five, filled with its best players. Players unfit for org sit out
  // while enough fit ones remain.
  static TeamSheet Create(const Ref<TeamData>& team, const Ref<OrgData>& org);
  // The best player left for a slot: for a forward slot the most valuable forward, else an
  // attacking midfielder; for another slot the most valuable of its field position, else of its
  // main position; else any outfield player. Null when only goalkeepers are left.
  static Ref<PlayerData> FindBestPlayer(const List<Ref<PlayerData>>& players, const List<Ref<PlayerData>>& excluding,
                                        MainPos slotMainPos, FieldPos slotFieldPos);
  // "4 - 4 - 2" and the four others, by formation number 0 to 4.
  static std::string GetFormationName(int formation);

  bool IsUserTeam() const;
  // The squad players on slots of that position.
  List<Ref<PlayerData>> GetPlayers(MainPos pos) const;
  Ref<PlayerData> FindPlayer(std::int32_t playerId) const;

 private:
  static List<Slot> MakeSquad(const List<Ref<PlayerData>>& players, int formation);
  static List<Slot> MakeUserSquad(const TeamData& team);
};
