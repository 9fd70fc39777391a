#pragma once
#include "platform/Math.h"

namespace platform {
class CharacterController;
}
class PlayerAttributes;
struct PlayerAnimatorParameters;

// What the motor, the speed controller and the locomotion ask of the footballer they move and
// of the match around him. The footballer's component implements it beside them on his object.
class MotorOwner {
 public:
  virtual ~MotorOwner() = default;

  // The match: play runs (between a restart and the next stoppage), or is stopped.
  virtual bool isGameContinue() const = 0;
  virtual bool isGameStop() const = 0;

  // His actions.
  virtual bool isSkill() const = 0;
  virtual bool isMovingBody() const = 0;  // his own code moves the body directly
  virtual bool isHolding() const = 0;
  virtual bool isDribbling() const = 0;
  virtual bool isGkActioning() const = 0;
  virtual bool isPressPlayer() const = 0;
  virtual bool isActioning() const = 0;
  virtual bool isTackling() const = 0;
  virtual bool isSliding() const = 0;
  virtual bool isStumbling() const = 0;
  virtual bool isFalling() const = 0;
  virtual bool isShoting() const = 0;
  virtual bool isGoalkeeper() const = 0;
  virtual bool isPositioning() const = 0;
  virtual bool isStopperPlayer() const = 0;

  // His ball controller: a foot or body control under way, a body control, the last control's
  // game time.
  virtual bool isBallControlling() const = 0;
  virtual bool isBallBodyControlling() const = 0;
  virtual float ballControlTime() const = 0;

  // The ball as he sees it.
  virtual platform::Vector3 ballDirection() const = 0;
  virtual float DistanceToBall() const = 0;
  virtual float DistanceToBallXZ() const = 0;
  virtual bool isBallFree() const = 0;
  virtual platform::Vector3 ballFallPoint() const = 0;
  // Another footballer of either team is closer than radius (3D).
  virtual bool IsOtherPlayerWithin(float radius) const = 0;

  // His body: the facing turned towards direction at speed (0 leaves it), his attributes (null
  // without a record), his recorded animator values and his character controller (or null).
  virtual void Rotate(platform::Vector3 direction, float speed) = 0;
  virtual const PlayerAttributes* playerAttributes() const = 0;
  virtual PlayerAnimatorParameters& animatorParameters() = 0;
  virtual platform::CharacterController* characterController() const = 0;
};
