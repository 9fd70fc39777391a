/*
 * Picks a team's players, trims them to a squad and tests whether the squad can fill the
 * formations of TacticsBoard. Cut relies on sorting: with the cheapest first within a position,
 * removing the first match drops the cheapest player. UnfilledPoint plays through each formation
 * with FindBest, taking every chosen player out of the pool before the next point. The lists are
 * copies, but they share the player objects with the caller.
 */
#include "SquadCut.h"

#include <algorithm>

#include "TacticsBoard.h"

namespace {
using Players = List<Ref<PlayerData>>;

MainPos MainOf(FieldPos p) {
  if (p == FieldPos::GK) return MainPos::GK;
  if (p == FieldPos::CB || p == FieldPos::LB || p == FieldPos::RB) return MainPos::DF;
  if (p == FieldPos::LW || p == FieldPos::RW || p == FieldPos::CF) return MainPos::FW;
  return p == FieldPos::None ? MainPos::None : MainPos::MF;
}

bool IsCentral(FieldPos p) {
  return p == FieldPos::CB || p == FieldPos::DM || p == FieldPos::CM || p == FieldPos::AM || p == FieldPos::CF;
}

const char* PosName(FieldPos p) {
  // The order must follow the values of FieldPos, since the value is the index.
  static const char* names[] = {"None", "GK", "CB", "LB", "RB", "DM", "CM", "LM", "RM", "AM", "LW", "RW", "CF"};
  int i = static_cast<int>(p);
  return i >= 0 && i <= 12 ? names[i] : "?";
}
}  // namespace

Players SquadCut::TeamPlayers(const TeamData& team, const Players& all) {
  // A team with a positive ref_id has its players looked up under that id instead of its own.
  int wanted = team.ref_id > 0 ? team.ref_id : team.id;
  Players out;
  for (const auto& p : all) {
    if (team.type == TeamType::Club && p->ct_id == wanted) out.push_back(p);
    if (team.type == TeamType::National && p->nt_id == wanted) out.push_back(p);
  }
  return out;
}

int SquadCut::DropCount(FieldPos pos, int count) {
  if (pos == FieldPos::None) return 0;
  // Central positions are brought down to 4 players from 5 or 6, while DM and AM also go from 4 to
  // 3. With 7 or more, 3 leave, so 8 become 5.
  if (IsCentral(pos)) {
    if (count > 6) return 3;
    if (count == 6) return 2;
    if (count == 5) return 1;
    return count == 4 && (pos == FieldPos::DM || pos == FieldPos::AM) ? 1 : 0;
  }
  // Other positions go down to 2 from 3, 4 or 5; larger groups lose 3.
  if (count > 4) return 3;
  if (count == 4) return 2;
  return count == 3 ? 1 : 0;
}

void SquadCut::RemovePlayers(Players& players, int limit, FieldPos pos, int removeCount) {
  // Stops as soon as the squad is down to the limit, even if removeCount allows more.
  for (int i = 0; i<removeCount&& static_cast<int>(players.size())> limit; ++i) {
    auto it = std::find_if(players.begin(), players.end(), [&](const auto& p) { return p->fieldPos == pos; });
    if (it == players.end()) return;
    players.erase(it);
  }
}

Players SquadCut::Cut(Players players, int squadSize, int gkLimit) {
  std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) {
    return a->fieldPos != b->fieldPos ? a->fieldPos < b->fieldPos : a->price < b->price;
  });
  int keepers = 0;
  for (const auto& p : players) keepers += p->fieldPos == FieldPos::GK;
  // The goalkeeper limit holds even for a squad that is already small enough, and the cheapest
  // keepers go first.
  for (; keepers > gkLimit; --keepers)
    players.erase(
        std::find_if(players.begin(), players.end(), [](const auto& p) { return p->fieldPos == FieldPos::GK; }));
  if (static_cast<int>(players.size()) > squadSize) {
    // One pass in the order of FieldPos, so early positions lose players first and the result can
    // stay above squadSize. With 25 players, a size of 23 and 6 centre backs, 2 of them leave and
    // later positions are untouched.
    for (int v = 0; v <= 12; ++v) {
      auto pos = static_cast<FieldPos>(v);
      if (pos == FieldPos::GK) continue;
      int count = static_cast<int>(
          std::count_if(players.begin(), players.end(), [&](const auto& p) { return p->fieldPos == pos; }));
      RemovePlayers(players, squadSize, pos, DropCount(pos, count));
      if (static_cast<int>(players.size()) <= squadSize) break;
    }
  }
  // The result lists the dearest player of each position first, the reverse of the order needed
  // for removing.
  std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) {
    return a->fieldPos != b->fieldPos ? a->fieldPos < b->fieldPos : a->price > b->price;
  });
  return players;
}

// The team sheet's choice for a point, without its last resort of any outfield player.
Ref<PlayerData> SquadCut::FindBest(const Players& candidates, FieldPos point) {
  Players sorted = candidates;
  // Forward points ignore the exact position: the dearest forward of any kind is taken, and an AM
  // only when no forward is left.
  if (MainOf(point) == MainPos::FW) {
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->price > b->price; });
    for (const auto& p : sorted)
      if (p->mainPos == MainPos::FW) return p;
    for (const auto& p : sorted)
      if (p->fieldPos == FieldPos::AM) return p;
    return nullptr;
  }
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
    return a->fieldPos != b->fieldPos ? a->fieldPos < b->fieldPos : a->price > b->price;
  });
  for (const auto& p : sorted)
    if (p->fieldPos == point) return p;
  // Fallback within the same main group. As the list is sorted by position first, a defender's
  // point gets a spare CB before an LB, even a dearer one.
  for (const auto& p : sorted)
    if (p->mainPos == MainOf(point)) return p;
  return nullptr;
}

std::string SquadCut::UnfilledPoint(const Players& squad) {
  for (const auto& formation : TacticsBoard::Formations()) {
    std::vector<FieldPos> points;
    // Find returns null for an unknown id, so every id in a formation must be on the board.
    for (int id : formation.pointIds) points.push_back(TacticsBoard::Find(id)->fieldPos);
    // Points are filled in FieldPos order, whatever order the formation lists them in. This
    // matters because an early point may take a player a later one could use.
    std::stable_sort(points.begin(), points.end());
    // Each formation starts from the full squad again.
    Players left = squad;
    for (FieldPos point : points) {
      Ref<PlayerData> p = FindBest(left, point);
      if (!p) return std::string("formation ") + formation.name + " finds nobody for its " + PosName(point) + " point";
      left.erase(std::find(left.begin(), left.end(), p));
    }
  }
  return {};
}
