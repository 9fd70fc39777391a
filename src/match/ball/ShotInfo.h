#pragma once
#include "footballers/Limb.h"
#include "footballers/player/PassType.h"
#include "footballers/player/ShotType.h"
#include "match/ball/ShotState.h"
#include "platform/Math.h"

class Player;

// The ball's record of its last kick and of the flight planned after it (renewed after every
// contact).
class ShotInfo {
 public:
  ShotState state = ShotState::Shot;
  float time = 0;
  int minute = 0;
  Player* owner = nullptr;
  Player* lastTouched = nullptr;
  platform::Vector3 positionXZ{0};
  float shotSpeed = 0;
  float shotAngle = 0;
  platform::Vector3 shotTarget{0};
  platform::Vector3 shotDirectionXZ{0};
  bool isSkillHit = false;
  bool isMotionHit = false;
  bool isTrickShot = false;
  Limb shotLimb = Limb::Foot;
  ShotType shotType = ShotType::None;
  PassType passType = PassType::None;
  Player* passPlayer = nullptr;
  float speed = 0;
  float angle = 0;
  float startHeight = 0;
  float maxHeight = 0;
  float fixedMaxHeight = 0;
  platform::Vector3 velocity{0};
  platform::Vector3 moveDirectionXZ{0};
  platform::Vector3 fallStart{0};
  platform::Vector3 fallPoint{0};
  platform::Vector3 topPoint{0};

  bool isHandKick() const { return shotLimb == Limb::Hand; }
  bool isHeadKick() const { return shotLimb == Limb::Head; }
  void ResetKickParams();

  // The closed-form plan of a flight launched at speed V and elevation angle (degrees) along the
  // ground direction of direction, from groundPosition at height y0, for a ball of radius r under
  // gravity g: launch velocity, landing point (where the centre comes down to r) and apex.
  void PlanFlight(float V, float angle, platform::Vector3 direction, platform::Vector3 groundPosition, float y0,
                  float r, float g);
};
