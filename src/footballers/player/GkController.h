#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

class Player;

// The goalkeeper's own behaviour, added to the footballer in goal only: his save actions, the
// set-piece ready pose, the catch, and where he stands.
class GkController : public platform::Component {
 public:
  bool isReady = false;      // in the set-piece ready pose
  float lastAnimTime = 0;    // game time of the last goalkeeper animation
  bool isBallTouched = false;
  bool isBallHoldable = false;
  bool isCloserShot = false;
  float actionDistance = 0;
  platform::Vector3 actionPoint{0};

  Player* player() const { return _player; }
  // Less than 0.25 s since the save action started, or less than 3.5 s while the goalkeeping
  // layer has not settled back in "Idle".
  bool isActioning() const;
  // Play runs; in a shootout only while the attempt is in flight.
  bool IsGameContinue() const;

  // Each frame of his footballer's update.
  void Loop();
  void StartAction(platform::Vector3 point, float distance);
  // The ball touches him during a save: true when the save deals with it (caught), false when it
  // is to deflect off his body. One decision per save action.
  bool OnBallCollision();
  // The catch: the motor stops and his colliders are switched off.
  void StartHolding();
  void StartReady();
  void EndReady();
  // His target on the ground: on the line from his goal's centre towards the ball.
  platform::Vector3 GetPositioningPoint() const;

  void OnCreate() override;

 private:
  Player* _player = nullptr;
  float _actionTime = 0;
};
