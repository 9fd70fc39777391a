#pragma once
#include <vector>

#include "data/CardType.h"
#include "footballers/ShootoutInfo.h"

class BasePlayer;
class Player;

// A footballer's counts of the current match.
class PlayerMatchStats {
 public:
  explicit PlayerMatchStats(BasePlayer* owner) : _owner(owner) {}

  int goals = 0, ownGoals = 0, concededGoals = 0, assists = 0, shots = 0, onTarget = 0;
  int passes = 0, passesComp = 0, crosses = 0, crossesComp = 0;
  int saves = 0, tackles = 0, losses = 0, blockeds = 0, offsides = 0, fouls = 0, receivedBlows = 0;
  int ycards = 0, rcards = 0;
  float dribblingTime = 0;
  std::vector<ShootoutInfo> shootouts;

  Player* owner() const;
  CardType GetCardStatus() const;

 private:
  BasePlayer* _owner;
};
