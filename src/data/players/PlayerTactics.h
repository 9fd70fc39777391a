#pragma once
#include "data/players/FieldPos.h"
#include "data/players/MainPos.h"
#include "foundation/geometry/Area.h"
#include "platform/Math.h"

class PlayerData;
class TacticalPoint;

// A footballer's slot in the formation. An empty slot has no positions.
struct PlayerTactics {
  int id = 0;   // tactical point, 0 for none
  int ovr = 0;  // his rating at the slot
  MainPos mainPos = MainPos::None;
  FieldPos fieldPos = FieldPos::None;
  platform::Vector3 rawPoint{0};  // the slot for the team playing on side 1
  platform::Vector3 point{0};     // the slot turned to the team's current side
  Area zone;                      // where he acts

  // The slot of a board point: its id and kind, his rating there, and rawPoint = the point's
  // place on the pitch (its worldPosition).
  static PlayerTactics Create(const PlayerData& player, const TacticalPoint& point);
  // The same with rawPoint = the board position mapped onto the pitch by the board's height in
  // interface units.
  static PlayerTactics Create(const PlayerData& player, const TacticalPoint& point, float boardHeight);
  // A slot of his own positions without a board point (the shootout squads).
  static PlayerTactics Create(const PlayerData& player);
  // The board's anchored position (x across, y along) mapped onto a pitch whose length the
  // board's height spans: (y / k, 0, -x / k) with k = boardHeight / 105.
  static platform::Vector3 BoardToPitch(platform::Vector2 boardPosition, float boardHeight);
};
