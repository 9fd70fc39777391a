#pragma once
#include "footballers/SpeedController.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class Animator;
}
class MotorOwner;

// Walks the footballer to a destination while he faces a look point: it picks the body facing
// (ahead, sideways or backwards), caps the speed on large turns, stops within a stopping
// distance, and moves the body through its character controller, whose collision is on only
// near the ball and near another player. The footballer calls Loop at the end of his frame.
class CharacterMotor : public platform::Component {
 public:
  // Authored: turn thresholds (degrees) read by the footballer's locomotion and ball control,
  // the damping of "Speed", the body's turn rate, the speed rates of a jog, a run and a sprint.
  float turnFwdAngle = 90;
  float turnBackAngle = 120;
  float speedDampTime = 0.1f;
  float rotationSpeed = 6;
  float jogSpeedRate = 0.45f;
  float runSpeedRate = 0.75f;
  float sprintSpeedRate = 1;
  float maxSprintTime = 5;  // s; from the condition attribute at start

  SpeedController sc;
  MotorOwner* player = nullptr;
  platform::Animator* animator = nullptr;

  platform::Vector3 destination() const { return _destination; }
  void SetDestination(platform::Vector3 value) { _destination = value; }
  platform::Vector3 targetBodyDirection() const { return _targetBodyDirection; }
  platform::Vector3 lookPoint() const { return _lookPoint; }
  void SetLookPoint(platform::Vector3 value) { _lookPoint = value; }
  float speedRate() const { return _speedRate; }
  void SetSpeedRate(float value) { _speedRate = value; }
  float stoppingDistance() const { return _stoppingDistance; }
  void SetStoppingDistance(float value) { _stoppingDistance = value; }
  bool isStop() const { return _isStop; }

  void Go(platform::Vector3 destination, platform::Vector3 lookPoint, float stoppingDistance);
  void Go(platform::Vector3 destination, float stoppingDistance) { Go(destination, destination, stoppingDistance); }
  void Stop();
  void Loop();
  // Moves along a direction of the caller's choice, without a destination; the caller drives the
  // speed. A rotation speed of 0 leaves the facing alone.
  void MoveBody(platform::Vector3 direction, float speedRate, float rotationSpeed);
  void SetVelocity(platform::Vector3 velocity);
  void AddVelocity(platform::Vector3 velocity);
  bool CheckPlayerCollision(float radius) const;
  platform::Vector3 GetLookDirection(float frontAngle) const;
  // The animator's root-motion velocity with the body-size scaling undone (each axis × (2 − scale)).
  platform::Vector3 GetUnscaledAnimatorVelocity() const;
  float avatarSpeed() const { return glm::length(GetUnscaledAnimatorVelocity()); }

  platform::Vector3 position() const;
  float moveSpeed() const { return glm::length(_velocity); }
  platform::Vector3 moveDirection() const;
  platform::Vector3 destinationDirection() const;
  platform::Vector3 lookPointDirection() const;
  float remainingDistance() const;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;

 private:
  bool ShouldMove() const;
  void DoRotate();
  platform::Vector3 ChooseFacing() const;
  void DoMove();
  void Arrive();
  void SetMotionFlags(bool moving, bool motion);
  void WriteMoveParameters(float speed, float angle);
  bool IsCollisionWanted() const;

  platform::Vector3 _destination{0};
  platform::Vector3 _targetBodyDirection{0};
  platform::Vector3 _lookPoint{0};
  float _speedRate = 0;
  float _stoppingDistance = 0;
  float _updateTime = 0;
  float _lastSpeed = 0;
  float _lastDistance = 0;
  bool _isStop = false;
  platform::Vector3 _velocity{0};
};
