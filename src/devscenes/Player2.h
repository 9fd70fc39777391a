#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/RootMotionReceiver.h"

namespace platform {
class Animator;
class CharacterController;
}  // namespace platform
class Ball2;
class CharacterLocomotion2;
class CharacterMotor2;
class LookController;

// The prototype footballer: walks to his point under his motor, then, once the direction keys
// are used, runs with the prototype ball, pushing it on with small touches or holding it at
// his foot when he turns sharply or stops. Everything he and the ball do is recorded; Space
// plays the recording back slowed down.
class Player2 : public platform::Component, public platform::RootMotionReceiver {
 public:
  static constexpr float kControlDistance = 1;    // m: the ball is his to touch or hold
  static constexpr float kTouchDistance = 0.6f;   // m: close enough for a touch
  static constexpr float kTouchInterval = 0.1f;   // s between touches
  static constexpr float kHoldAngle = 70;         // degrees from his forward: he stops the ball
  static constexpr float kSoftTouchAngle = 30;    // degrees: a touch at half his speed
  static constexpr float kTouchExtraSpeed = 2;    // m/s over his own speed
  static constexpr float kTurnRate = 2.75f;
  static constexpr float kPlaybackScale = 0.8f;   // time scale of the playback
  static constexpr float kMaxRecording = 120;     // s kept of the recording
  static constexpr float kStoppingDistance = 1.5f;  // m: he slows down to his point

  bool isLook = true;
  bool isDribbling = false;
  float speedRate = 0.75f;
  std::vector<platform::Transform*> points;
  platform::Transform* moveTarget = nullptr;
  platform::Transform* lookTarget = nullptr;
  platform::Transform* ballPoint = nullptr;
  platform::Animator* animator = nullptr;
  platform::CharacterController* controller = nullptr;
  CharacterMotor2* motor = nullptr;
  CharacterLocomotion2* locomotion = nullptr;
  LookController* lc = nullptr;
  // The head template set on his head bone, with the first of its hair styles.
  std::string headPref;

  platform::Vector3 position() const;
  void SetPosition(platform::Vector3 p);
  platform::Vector3 direction() const;
  float Distance(platform::Vector3 point) const;
  float DistanceToBall() const;
  float DistanceToBallXZ() const;
  bool isPlayingBack() const { return _playing; }
  bool isRecording() const { return _recording; }
  size_t recordedFrames() const { return _frames.size(); }

  void DoLocomotion(platform::Vector3 runDirection, float rate, bool moving);
  void Rotate(platform::Vector3 direction, float speed);
  void MoveBall(platform::Vector3 target, float speed);
  void StartPlayback();

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnAfterAnimation() override;
  void OnAnimatorMove(platform::Animator& a) override;

 private:
  struct Frame {
    double time;
    platform::Vector3 bodyPosition;
    platform::Quaternion bodyRotation;
    platform::Vector3 ballPosition;
  };
  void AddHead();
  bool PlaybackStep();
  void ControlStep();
  void Record();
  Ball2* ball() const;

  platform::Animator* _ballAnim = nullptr;
  bool _stop = true;
  double _lastHitTime = -1;
  float _lastDist = 0;
  platform::Vector3 _inputDirection{0};
  std::vector<Frame> _frames;
  bool _recording = false, _playing = false;
  double _playTime = 0;
};
