/*
 * Holds the orders given from outside, such as destination, look point and stopping distance,
 * beside the body direction and velocity that the frame's turn and move keep up to date. Go and
 * the setters only store values, and the movement follows in OnFrame. MoveBody is the exception:
 * it turns and moves him within the call.
 */
#pragma once
#include "footballers/SpeedController.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class Animator;
class CharacterController;
}  // namespace platform
class Player2;

// The prototype footballer's motor: walks and runs him to a destination under the speed
// controller, turning his body towards the way or the look point, unless he is dribbling.
class CharacterMotor2 : public platform::Component {
 public:
  static constexpr float kArrived = 0.2f;  // m from the destination: he stands

  float speedDampTime = 0.1f;
  float rotationSpeed = 6;
  // CharacterLocomotion2::Begin writes to this too, so both components work on one speed.
  SpeedController sc;
  Player2* player = nullptr;
  platform::Animator* animator = nullptr;
  // Optional: without it the transform is moved directly.
  platform::CharacterController* controller = nullptr;

  platform::Vector3 destination() const { return _destination; }
  void SetDestination(platform::Vector3 value) { _destination = value; }
  platform::Vector3 targetBodyDirection() const { return _targetBodyDirection; }
  // Rotate chooses this direction anew each frame, so a value set here lasts only until the next
  // OnFrame in which he is not dribbling.
  void SetTargetBodyDirection(platform::Vector3 value) { _targetBodyDirection = value; }
  platform::Vector3 lookPoint() const { return _lookPoint; }
  void SetLookPoint(platform::Vector3 value) { _lookPoint = value; }
  float speedRate() const { return _speedRate; }
  // Move caps the rate at 1 and does not use it when he runs backwards or is within the stopping
  // distance.
  void SetSpeedRate(float value) { _speedRate = value; }
  float stoppingDistance() const { return _stoppingDistance; }
  void SetStoppingDistance(float value) { _stoppingDistance = value; }

  float moveSpeed() const;
  platform::Vector3 bodyDirection() const;
  platform::Vector3 moveDirection() const;
  platform::Vector3 destinationDirection() const;
  platform::Vector3 lookPointDirection() const;
  float remainingDistance() const;
  platform::Vector3 GetLookDirection() const;

  void Go(platform::Vector3 destination, platform::Vector3 lookPoint, float stoppingDistance);
  // With the destination as look point, look and way agree, so he faces where he goes.
  void Go(platform::Vector3 destination, float stoppingDistance) { Go(destination, destination, stoppingDistance); }
  void Stop();
  void MoveBody(platform::Vector3 direction, float speedRate, float rotationSpeed);

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void Rotate();
  void Move();
  void TurnBody(platform::Vector3 direction, float rate);
  void Travel(platform::Vector3 direction, float speed);
  void SetAnimator(bool moving, float angle);

  platform::Vector3 _destination{0}, _targetBodyDirection{0, 0, 1}, _lookPoint{0};
  float _speedRate = 1;
  // Below this distance to the destination Move calls sc.Stopping in place of sc.Moving.
  float _stoppingDistance = 1;
  float _speedTime = 0;
  // Up to a second old, as Rotate samples it; it picks how he faces, not how fast he moves.
  float _lastSpeed = 0;
  // Written by Travel and zeroed on arrival.
  platform::Vector3 _velocity{0};
};
