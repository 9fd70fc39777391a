#pragma once
#include "match/ball/BaseBall.h"

// The match ball: registers as Game::ball and takes the footballers' kicks.
class Ball : public BaseBall {
 public:
  void StartShot(const KickData& data, float speed, float angle, Limb limb);
  void StartPass(const KickData& data, float speed, float angle, Limb limb);
  // An unplanned touch: a dribbling motion, a parry, a tackle, a flick, the drop ball.
  void StartHit(Player* hitOwner, float speed, float angle, platform::Vector3 target);
  // Headers leave at 15 m/s at most, throws at 16 m/s.
  static void ApplySpeedLimit(float& speed, Limb limb);

  void OnCreate() override;
  void OnStart() override;
};
