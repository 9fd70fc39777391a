#pragma once
#include "footballers/SpeedController.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class Animator;
}
class Referee;

// Walks one official over the ground towards his destination and turns his body: facing where
// he goes, side-stepping while he watches play, or backing away from it. Moves the object
// directly and feeds the official's locomotion animator.
class RefereeMotor : public platform::Component {
 public:
  // The speed and the remaining distance are sampled this often, game seconds.
  static constexpr float kSampleTime = 0.5f;
  // Standing within this distance of the destination he stops, metres.
  static constexpr float kArriveDistance = 0.2f;
  // Past this angle between facing and path he walks backwards, capped to this speed share.
  static constexpr float kBackAngle = 105;
  static constexpr float kBackSpeedRate = 0.6f;
  // Braking never drops below walking pace, m/s.
  static constexpr float kMinStoppingSpeed = 1;

  float speedDampTime = 0.1f;
  float rotationSpeed = 5;
  SpeedController sc;
  platform::Animator* animator = nullptr;
  Referee* referee = nullptr;
  platform::Vector3 destination{0};
  platform::Vector3 targetBodyDirection{0};
  platform::Vector3 lookPoint{0};
  float speedRate = 1;
  float stoppingDistance = 1.5f;

  float moveSpeed() const { return glm::length(_velocity); }
  platform::Vector3 moveDirection() const;
  platform::Vector3 moveVelocity() const { return _velocity; }
  platform::Vector3 destinationDirection() const;
  platform::Vector3 lookPointDirection() const;
  float remainingDistance() const;
  bool isStop() const { return _isStop; }
  void SetIsStop(bool value) { _isStop = value; }

  void Stop();
  void Go(platform::Vector3 destinationPoint, platform::Vector3 look, float stopping);
  void Go(platform::Vector3 destinationPoint, float stopping) { Go(destinationPoint, destinationPoint, stopping); }
  // One step: turn, then move.
  void Loop();
  // Facing for a look point off the path: ahead below frontAngle, away beyond 105 degrees,
  // else towards the look point.
  platform::Vector3 GetLookDirection(float frontAngle) const;
  void Rotate(platform::Vector3 dir, float speed);
  void SetVelocity(platform::Vector3 velocity);

  // Authored: "speedDampTime", "rotationSpeed", and the speed integrator's "maxSpeed",
  // "acceleration", "deceleration".
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override { Stop(); }

 private:
  void DoRotate();
  void DoMove();
  void StopInPlace();

  float _updateTime = -1;
  float _lastSpeed = 0;
  float _lastDistance = 0;
  bool _isStop = true;
  platform::Vector3 _velocity{0};
};
