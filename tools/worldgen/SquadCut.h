#pragma once
#include <string>

#include "data/TeamData.h"
#include "data/players/PlayerData.h"

// What careers and matches take of a team's shipped players: its players (those of the team
// it borrows from through ref_id), the squad cut to a size with a goalkeeper limit, and the
// formation fill of the computer's team sheet. The checks use these to see the world as the
// game will.
class SquadCut {
 public:
  static List<Ref<PlayerData>> TeamPlayers(const TeamData& team, const List<Ref<PlayerData>>& all);
  static List<Ref<PlayerData>> Cut(List<Ref<PlayerData>> players, int squadSize, int gkLimit);
  // Empty when every formation finds a player of the right position for every point;
  // otherwise which formation and point does not.
  static std::string UnfilledPoint(const List<Ref<PlayerData>>& squad);

 private:
  static void RemovePlayers(List<Ref<PlayerData>>& players, int limit, FieldPos pos, int removeCount);
  static int DropCount(FieldPos pos, int count);
  static Ref<PlayerData> FindBest(const List<Ref<PlayerData>>& candidates, FieldPos point);
};
