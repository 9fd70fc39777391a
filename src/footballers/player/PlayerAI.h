#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

class Player;

// The footballer's kick calculations: where a kick goes and how strong it is.
class PlayerAI : public platform::Component {
 public:
  Player* player() const { return _player; }

  // His position + shotDirection × clamp(strength × max, min, max).
  platform::Vector3 GetShotPoint(platform::Vector3 shotDirection, float shotStrength, float minShotDistance,
                                 float maxShotDistance) const;
  // The goal point he should aim at: the rival goal's centre on the line.
  platform::Vector3 GetBestGoalTarget() const;
  // minValue + clamp((maxValue − minValue) × strength × multiplier, 0, maxValue − minValue).
  static float StrengthToValue(float strength, float multiplier, float minValue, float maxValue);

  void OnCreate() override;

 private:
  Player* _player = nullptr;
};
