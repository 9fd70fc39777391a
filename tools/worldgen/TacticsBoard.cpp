/*
 * Holds the board's slots and the formations as fixed tables, built on first use and kept until
 * the program ends. Formations refer to slots by id, and Find turns an id back into its slot.
 * SquadCut reads both to see which positions a squad has to fill.
 */
#include "TacticsBoard.h"

const std::vector<TacticsBoard::Point>& TacticsBoard::Points() {
  using F = FieldPos;
  // Ids must stay unique and match those in Formations: Find returns the first match.
  static const std::vector<Point> points = {
      {1, F::GK, Foot::None},   {2, F::CB, Foot::Left},  {3, F::LB, Foot::None},  {4, F::CB, Foot::Both},
      {5, F::RB, Foot::None},   {6, F::CB, Foot::Right}, {7, F::DM, Foot::Left},  {8, F::DM, Foot::Both},
      {9, F::DM, Foot::Right},  {10, F::LM, Foot::None}, {11, F::CM, Foot::Left}, {12, F::CM, Foot::Both},
      {13, F::CM, Foot::Right}, {14, F::RM, Foot::None}, {15, F::AM, Foot::Left}, {16, F::AM, Foot::Both},
      {17, F::AM, Foot::Right}, {18, F::LW, Foot::None}, {19, F::CF, Foot::Left}, {20, F::CF, Foot::Both},
      {21, F::CF, Foot::Right}, {22, F::RW, Foot::None},
  };
  return points;
}

const std::vector<TacticsBoard::Formation>& TacticsBoard::Formations() {
  // For example, 4-1-2-3 is keeper 1, defenders 3, 5, 2 and 6, DM 8, CMs 11 and 13, then LW 18, RW
  // 22 and CF 20.
  static const std::vector<Formation> formations = {
      {"4-4-2", {1, 3, 5, 2, 6, 11, 13, 10, 14, 21, 19}},  {"3-2-3-2", {1, 4, 2, 6, 7, 9, 12, 10, 14, 19, 21}},
      {"4-1-3-2", {1, 3, 5, 2, 6, 8, 10, 14, 16, 21, 19}}, {"4-1-2-3", {1, 3, 5, 2, 6, 8, 11, 13, 18, 22, 20}},
      {"4-1-4-1", {1, 3, 5, 2, 6, 8, 10, 14, 15, 17, 20}}, {"shootout edition", {1, 3, 5, 8, 16, 20, 21, 19}},
  };
  return formations;
}

bool TacticsBoard::IsWide(FieldPos p) {
  return p == FieldPos::LB || p == FieldPos::RB || p == FieldPos::LM || p == FieldPos::RM || p == FieldPos::LW ||
         p == FieldPos::RW;
}

bool TacticsBoard::HasPointFor(FieldPos fieldPos, Foot foot) {
  // A player without a foot counts as two-footed, so in a central position he matches the centre
  // slot; a CB gets slot 4.
  if (foot == Foot::None) foot = Foot::Both;
  for (const Point& p : Points()) {
    if (p.fieldPos != fieldPos) continue;
    if (fieldPos == FieldPos::GK || IsWide(fieldPos) || p.side == foot) return true;
  }
  return false;
}

const TacticsBoard::Point* TacticsBoard::Find(int id) {
  for (const Point& p : Points())
    if (p.id == id) return &p;
  // Callers must handle null for an id that is not on the board.
  return nullptr;
}
