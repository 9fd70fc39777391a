#pragma once
#include <memory>

#include "footballers/player/PassData.h"
#include "footballers/player/PassType.h"
#include "footballers/player/ShotType.h"
#include "foundation/geometry/Area.h"
#include "platform/Math.h"

class Player;

// One kick request: who kicks, whether it is a pass to a team-mate or a kick at a point, its kind,
// whether it is lofted, and where it goes. Made by the factories and shared by the footballer,
// the pass candidates and the ball; callers adjust only the few fields they just chose.
class KickData {
 public:
  Player* owner = nullptr;
  bool isLob = false;
  // The lanes of the pass candidate it came from, for the debug drawing only. Its request is left
  // empty: it would be this record itself.
  PassData pass;
  ShotType shotType = ShotType::None;
  platform::Vector3 shotPoint{0};
  bool isTrickShot = false;
  PassType passType = PassType::None;
  // The receiver; null for a kick at a point. This field alone tells a pass from a shot.
  Player* passPlayer = nullptr;
  // The lead: a unit direction from the receiver, zero for a pass to the feet.
  platform::Vector3 passFwdDirection{0};
  float passFwdDistance = 0;

  static std::shared_ptr<KickData> CreateShotData(Player* owner, bool isLob, ShotType shotType,
                                                  platform::Vector3 shotPoint);
  static std::shared_ptr<KickData> CreatePassData(Player* owner, bool isLob, PassType passType, Player* passPlayer,
                                                  platform::Vector3 passFwdDirection, float passFwdDistance);
  // A pass led to passPoint: the lead is the way from the receiver to it. Without a receiver,
  // a kick into space at passPoint.
  static std::shared_ptr<KickData> CreatePassData(Player* owner, bool isLob, PassType passType, Player* passPlayer,
                                                  platform::Vector3 passPoint);

  bool isShot() const { return passPlayer == nullptr; }
  bool isPass() const { return passPlayer != nullptr; }
  // A pass led more than 3 m ahead of the receiver.
  bool isThroughPass() const;
  bool isGoalShot() const { return shotType == ShotType::Goal; }
  // The kicker's kicking point (the ball at his feet).
  platform::Vector3 shotStart() const;
  platform::Vector3 shotTarget() const;
  // Unit, zero when start and target are not more than 1e-5 apart.
  platform::Vector3 shotDirection() const;
  float shotDistance() const;

  // The lane from the start to the target, or along the kick for length metres.
  Area GetShotArea(float startWidth, float endWidth) const;
  Area GetShotArea(float startWidth, float endWidth, float length) const;
  // Where a pass actually goes: the target scattered by the kicker's passing for kicks of 10 m
  // or more, drawn anew on every call.
  platform::Vector3 GetAbilityPassPoint() const;
};
