#pragma once
#include <memory>

#include "footballers/player/PassType.h"
#include "footballers/player/ShotType.h"
#include "platform/Math.h"

class Player;

// One kick request: who kicks, whether it is a pass to a team-mate or a kick at a point, its kind,
// whether it is lofted, and where it goes.
class KickData {
 public:
  Player* owner = nullptr;
  bool isLob = false;
  ShotType shotType = ShotType::None;
  platform::Vector3 shotPoint{0};
  bool isTrickShot = false;
  PassType passType = PassType::None;
  Player* passPlayer = nullptr;
  platform::Vector3 passFwdDirection{0};
  float passFwdDistance = 0;

  static std::shared_ptr<KickData> CreateShotData(Player* owner, bool isLob, ShotType shotType,
                                                  platform::Vector3 shotPoint);
  static std::shared_ptr<KickData> CreatePassData(Player* owner, bool isLob, PassType passType, Player* passPlayer,
                                                  platform::Vector3 passFwdDirection, float passFwdDistance);
  // A pass led to passPoint: the lead is the way from the receiver to it.
  static std::shared_ptr<KickData> CreatePassData(Player* owner, bool isLob, PassType passType, Player* passPlayer,
                                                  platform::Vector3 passPoint);

  bool isShot() const { return passPlayer == nullptr; }
  bool isPass() const { return passPlayer != nullptr; }
  bool isGoalShot() const { return shotType == ShotType::Goal; }
  // The kicker's kicking point (the ball at his feet).
  platform::Vector3 shotStart() const;
  platform::Vector3 shotTarget() const;
  platform::Vector3 shotDirection() const { return platform::Vectors::Normalized(shotTarget() - shotStart()); }
  float shotDistance() const { return glm::length(shotTarget() - shotStart()); }
  // The target scattered by the kicker's passing for kicks of 10 m or more.
  platform::Vector3 GetAbilityPassPoint() const;
};
