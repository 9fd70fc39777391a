#pragma once
#include <memory>
#include <vector>

#include "footballers/player/PassType.h"
#include "foundation/geometry/Area.h"
#include "platform/Math.h"

class KickData;
class Player;

// One candidate pass with the lanes that must be clear for it: lane 0 the start of the kick,
// then the flight (none for a lobbed cross), the way from the target on to goal for a pass that
// sets up a shot, and last the receiver's run for a through pass.
class PassData {
 public:
  std::shared_ptr<KickData> data;
  std::vector<Area> areas;

  PassData() = default;
  // A pass from owner to passPlayer; a forwardDirection other than zero makes it a through pass
  // led GetForwardDistance along it. The request keeps a copy of the lanes.
  PassData(Player& owner, Player& passPlayer, PassType type, bool isLob, platform::Vector3 forwardDirection,
           int level);

  void CreateAreas(PassType type, bool isLob, bool isDirectional);
  // 5 m for a winger in the last bands, else a share of the passing distance within [3.5, 8].
  static float GetForwardDistance(const Player& owner, const Player& passPlayer);
  // No other team-mate near the start of the kick and no rival near any lane.
  bool IsAvailable() const;
  // A rival, falling or not, inside a lane or within 0.6 m of its edges.
  bool ScanRivalPlayers() const;
  bool empty() const { return !data; }

 private:
  Player* _owner = nullptr;
  Player* _passPlayer = nullptr;
  int _level = 0;
};
