#pragma once
#include <vector>

#include "data/players/FieldPos.h"
#include "data/players/Foot.h"

// The pitch slots of the tactics board as the formations name them: each slot's id, field
// position and side (a central area has a left, a centre and a right slot; goalkeeper and
// wide areas one slot). Players are made so that each finds his slot on this board.
class TacticsBoard {
 public:
  struct Point {
    int id;
    FieldPos fieldPos;
    Foot side;  // Left, Right or Both (the centre); None for goalkeeper and wide slots
  };
  struct Formation {
    const char* name;
    std::vector<int> pointIds;
  };

  static const std::vector<Point>& Points();
  // The five formations and the shootout edition's eight points.
  static const std::vector<Formation>& Formations();
  // Whether the board has a slot that a player of that position and foot is placed by.
  static bool HasPointFor(FieldPos fieldPos, Foot foot);
  static const Point* Find(int id);
  static bool IsWide(FieldPos fieldPos);
};
