/*
 * Tries a squad against the formations of the tactics board and reports the first point that no
 * player can take. UnfilledPoint hands out players point by point through FindBest and removes the
 * chosen one, so nobody is used twice within a formation.
 */
#include "FormationFill.h"

#include <algorithm>

#include "TacticsBoard.h"
#include "data/players/PlayerPos.h"

namespace {
using Players = List<Ref<PlayerData>>;

const char* PosName(FieldPos p) {
  static const char* names[] = {"None", "GK", "CB", "LB", "RB", "DM", "CM", "LM", "RM", "AM", "LW", "RW", "CF"};
  int i = static_cast<int>(p);
  return i >= 0 && i <= 12 ? names[i] : "?";
}
}  // namespace

Ref<PlayerData> FormationFill::FindBest(const Players& candidates, FieldPos point) {
  Players sorted = candidates;
  MainPos main = PlayerPos::GetMainPos(point);
  if (main == MainPos::FW) {
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->price > b->price; });
    for (const auto& p : sorted)
      if (p->mainPos == MainPos::FW) return p;
    for (const auto& p : sorted)
      if (p->fieldPos == FieldPos::AM) return p;
    return nullptr;
  }
  // Exact matches come out dearest first. The fallback by main position follows the order of field
  // positions before price, so of two who match, a cheap CB (2) goes before a dear LB (3).
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
    return a->fieldPos != b->fieldPos ? a->fieldPos < b->fieldPos : a->price > b->price;
  });
  for (const auto& p : sorted)
    if (p->fieldPos == point) return p;
  for (const auto& p : sorted)
    if (p->mainPos == main) return p;
  return nullptr;
}

std::string FormationFill::UnfilledPoint(const Players& squad) {
  for (const auto& formation : TacticsBoard::Formations()) {
    std::vector<FieldPos> points;
    for (int id : formation.pointIds) points.push_back(TacticsBoard::Find(id)->fieldPos);
    // Order matters because a choice is never taken back: AM (9) points are served before LW, RW
    // and CF points can fall back on attacking midfielders.
    std::stable_sort(points.begin(), points.end());
    // The full squad is available again for the next formation.
    Players left = squad;
    for (FieldPos point : points) {
      Ref<PlayerData> p = FindBest(left, point);
      if (!p) return std::string("formation ") + formation.name + " finds nobody for its " + PosName(point) + " point";
      left.erase(std::find(left.begin(), left.end(), p));
    }
  }
  return {};
}
