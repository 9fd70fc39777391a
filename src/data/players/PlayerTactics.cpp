/*
 * Builds formation slots from a player and a board point, and maps board coordinates to the pitch.
 * The form with a board height runs the plain form first and then replaces only rawPoint. None of
 * the forms sets point or zone, which keep their defaults.
 */
#include "data/players/PlayerTactics.h"

#include "data/players/PlayerData.h"
#include "data/players/PosInfo.h"
#include "data/players/TacticalPoint.h"

using platform::Vector3;

namespace {
constexpr float kPitchLength = 105;
}

PlayerTactics PlayerTactics::Create(const PlayerData& player, const TacticalPoint& point) {
  PlayerTactics t;
  t.id = point.id;
  // A point the board has not rated yet rates him at his own overall.
  t.ovr = point.info ? PosInfo::GetPositionOvr(player, *point.info) : player.ovr;
  t.mainPos = point.mainPos;
  t.fieldPos = point.fieldPos;
  t.rawPoint = point.worldPosition;
  return t;
}

PlayerTactics PlayerTactics::Create(const PlayerData& player, const TacticalPoint& point, float boardHeight) {
  PlayerTactics t = Create(player, point);
  t.rawPoint = BoardToPitch(point.position, boardHeight);
  return t;
}

PlayerTactics PlayerTactics::Create(const PlayerData& player) {
  PlayerTactics t;
  t.ovr = player.ovr;
  t.mainPos = player.mainPos;
  t.fieldPos = player.fieldPos;
  return t;
}

Vector3 PlayerTactics::BoardToPitch(platform::Vector2 boardPosition, float boardHeight) {
  // The negated test refuses NaN as well as zero and negative heights.
  if (!(boardHeight > 0)) return Vector3(0);
  // With a height of 210, k is 2 and board (20, 50) becomes (25, 0, -10).
  float k = boardHeight / kPitchLength;
  return {boardPosition.y / k, 0, -boardPosition.x / k};
}
