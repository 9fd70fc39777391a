/*
 * Stands in for a footballer behind the MotorOwner interface, so motor and locomotion can be
 * tested without the game's own player. Tests write the plain fields, the overrides hand them to
 * the code under test, and the results come back through params and the transform. Pointers to the
 * motor, the controller and other footballers are borrowed, and whoever sets them must keep them
 * valid.
 */
#pragma once
#include <vector>

#include "data/players/PlayerAttributes.h"
#include "footballers/MotorOwner.h"
#include "footballers/PlayerAnimatorParameters.h"
#include "foundation/geometry/VectorXZ.h"
#include "platform/CharacterController.h"
#include "platform/Component.h"
#include "platform/Time.h"

class CharacterMotor;

// A footballer as his motor sees him, every state a plain field; his frame ends with the motor's
// loop, as a footballer's does. The ball lies at ball; others are the other footballers.
class FakeFootballer : public platform::Component, public MotorOwner {
 public:
  // Two separate flags, so a test can also set both false: play neither runs nor is stopped.
  bool gameContinue = true, gameStop = false;
  bool skill = false, movingBody = false, holding = false, dribbling = false, gkActioning = false;
  bool pressPlayer = false, actioning = false, tackling = false, sliding = false, stumbling = false;
  bool falling = false, shoting = false, goalkeeper = false, positioning = false, stopper = false;
  bool ballControlling = false, ballBodyControlling = false;
  // A moment on the Time::time() clock, not a duration; the age of the control is the current time
  // minus this.
  float controlTime = 0;
  // About 141 m from the origin, so rules for being near the ball stay out of play until a test
  // moves it.
  platform::Vector3 ball{100, 0, 100};
  bool ballFree = false;
  platform::Vector3 fallPoint{0};
  // May contain this footballer himself.
  std::vector<FakeFootballer*> others;
  PlayerAttributes attributes;
  // While false, playerAttributes returns null and speed limits set by a test stay in force.
  bool hasAttributes = false;
  // Handed out by reference, so what the motor and locomotion write can be read here directly.
  PlayerAnimatorParameters params;
  platform::CharacterController* controller = nullptr;
  CharacterMotor* motor = nullptr;  // looped each frame when set

  void OnFrame() override;

  bool isGameContinue() const override { return gameContinue; }
  bool isGameStop() const override { return gameStop; }
  bool isSkill() const override { return skill; }
  bool isMovingBody() const override { return movingBody; }
  bool isHolding() const override { return holding; }
  bool isDribbling() const override { return dribbling; }
  bool isGkActioning() const override { return gkActioning; }
  bool isPressPlayer() const override { return pressPlayer; }
  bool isActioning() const override { return actioning; }
  bool isTackling() const override { return tackling; }
  bool isSliding() const override { return sliding; }
  bool isStumbling() const override { return stumbling; }
  bool isFalling() const override { return falling; }
  bool isShoting() const override { return shoting; }
  bool isGoalkeeper() const override { return goalkeeper; }
  bool isPositioning() const override { return positioning; }
  bool isStopperPlayer() const override { return stopper; }
  bool isBallControlling() const override { return ballControlling; }
  bool isBallBodyControlling() const override { return ballBodyControlling; }
  float ballControlTime() const override { return controlTime; }
  platform::Vector3 ballDirection() const override;
  // The ball's height counts here but not in DistanceToBallXZ; his own height counts in neither,
  // as Position drops it.
  float DistanceToBall() const override { return platform::Vectors::Distance(Position(), ball); }
  float DistanceToBallXZ() const override { return VectorXZ::Distance(Position(), ball); }
  bool isBallFree() const override { return ballFree; }
  platform::Vector3 ballFallPoint() const override { return fallPoint; }
  bool IsOtherPlayerWithin(float radius) const override;
  // The body turns towards the direction by frame time × speed of the way.
  void Rotate(platform::Vector3 direction, float speed) override;
  const PlayerAttributes* playerAttributes() const override { return hasAttributes ? &attributes : nullptr; }
  PlayerAnimatorParameters& animatorParameters() override { return params; }
  platform::CharacterController* characterController() const override { return controller; }

  // Has no height, so a check on vertical movement must read transform().position() instead.
  platform::Vector3 Position() const { return VectorXZ::XZ(transform().position()); }
  platform::Vector3 Facing() const { return VectorXZ::Normalize(transform().forward()); }
};
