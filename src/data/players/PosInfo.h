#pragma once
#include "data/players/FieldPos.h"
#include "data/players/Foot.h"
#include "foundation/Ref.h"
#include "platform/Math.h"

class PlayerData;
class TacticalPoint;

// One position of the tactics board and how a player's rating falls away from his own.
class PosInfo {
 public:
  float radius = 0;
  float downRate = 0;
  platform::Vector2 position{0, 0};
  Foot foot = Foot::None;
  FieldPos fieldPos = FieldPos::None;

  // Every board position, rebuilt by the tactics board.
  static List<Ref<PosInfo>> positions;

  static void ResetData();
  // Adds the entry of a board point and stores it in the point's info.
  static Ref<PosInfo> AddPosition(TacticalPoint& point);
  // A foot of None counts as Both. Goalkeeper and wide positions match on the field position
  // alone, central ones also on the foot. Null when the board has no such position.
  static Ref<PosInfo> FindPosition(FieldPos fieldPos, Foot foot);
  // The player's own position alone for a goalkeeper, else every outfield position within his
  // own position's radius; empty when the board has no position for him.
  static List<Ref<PosInfo>> GetBestPositions(const PlayerData& player);
  // His goalkeeping for an outfielder in goal; his overall within his own position's radius,
  // falling with the distance beyond it; his overall when the board has no position for him.
  static int GetPositionOvr(const PlayerData& player, const PosInfo& targetPos);
};
