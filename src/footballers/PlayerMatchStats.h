#pragma once
#include <vector>

#include "data/CardType.h"
#include "footballers/HeatMapPoint.h"
#include "footballers/ShootoutInfo.h"
#include "platform/Math.h"

class BasePlayer;
class Player;

// A footballer's counts of the current match, the distance he covers, his heat map samples, the
// sprint he loses as he tires, his card status and his match rating.
class PlayerMatchStats {
 public:
  explicit PlayerMatchStats(BasePlayer* owner) : _owner(owner) {}

  int goals = 0, ownGoals = 0, concededGoals = 0, assists = 0, shots = 0, onTarget = 0;
  int passes = 0, passesComp = 0, crosses = 0, crossesComp = 0;
  int saves = 0, tackles = 0, blockeds = 0, losses = 0, offsides = 0, fouls = 0;
  int ycards = 0, rcards = 0, receivedBlows = 0;
  float dribblingTime = 0;
  float distanceCovered = 0;
  std::vector<ShootoutInfo> shootouts;
  std::vector<HeatMapPoint> heatPoints;

  Player* owner() const;
  // Each frame, first in his update.
  void Loop();
  CardType GetCardStatus() const;
  // A mark from 3.5 to 9.9.
  float GetRating() const;

 private:
  void Count(platform::Vector3 position, float now);
  void UpdateStrength(float now);

  BasePlayer* _owner;
  float _heatUpdateTime = 0;
  float _strengthUpdateTime = 0;
  platform::Vector3 _lastHeatPosition{0};
  platform::Vector3 _lastCoveredPosition{0};
  bool _hasReference = false;
};
