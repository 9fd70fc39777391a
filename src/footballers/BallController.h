#pragma once
#include <vector>

#include "data/players/Foot.h"
#include "footballers/Limb.h"
#include "footballers/ReachData.h"
#include "match/ball/BallState.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class Animator;
class Transform;
}  // namespace platform
class Ball;
class CharacterMotor;
class Player;

// The footballer's close control of the ball while he owns it: the ball in a hand, the
// kinematic dribbling model that keeps it a breathing distance ahead of his feet, the physics
// pushes at running speed and in turns, the limb of a first touch by the reach heights of his
// own body, and the kicking foot and the holding hand.
class BallController : public platform::Component {
 public:
  static constexpr int kFootPointCount = 6;

  platform::Transform* shotPoint = nullptr;
  platform::Transform* ballPoint = nullptr;
  platform::Transform* dribblingPoint = nullptr;
  // Left foot toe, instep, heel, then the right foot's.
  std::vector<platform::Transform*> footPoints;
  // Authored, one per reach id in Limb order.
  std::vector<ReachData> reachDatas;
  Player* player = nullptr;
  platform::Animator* animator = nullptr;
  CharacterMotor* motor = nullptr;
  float controlTime = 0;
  // Taken while play was stopped: the ball stays where it is.
  bool isStatic = false;
  platform::Transform* activeHand = nullptr;
  bool ballMotionActive = false;
  float ballMotionStartTime = 0;
  float ballMotionEndTime = 0;
  float ballMotionEndSpeed = 0;
  Limb controlLimb = Limb::Foot;

  // Set-up.
  void SetupPoints();
  void SetupReachData();

  // After animation, for the ball owner.
  void Loop();

  // Possession.
  void TakeBall(BallState state);
  void ResetParams();
  void UpdateParams();

  // Placement.
  void DribbleBall();
  void MoveBall(platform::Vector3 target, float speed);
  void SetBallPosition(platform::Vector3 pos);
  void UpdateBallVelocity();
  void UpdateBallTransforms();
  platform::Vector3 GetHandPosition() const;
  platform::Vector3 GetBallPosition(Limb limb) const;
  bool BallPointIsReady(float minHeight) const;

  // Touch tests.
  bool CheckBallTouched(platform::Vector3 point) const;
  bool CheckBallTouched(const std::vector<platform::Transform*>& points) const;
  bool IsBallActionPossible() const;

  // Reach bands; an id outside the list reads as an empty band at height 0.
  const ReachData* GetReachData(int reachId) const;
  float GetMaxReachHeight(int reachId) const;
  bool LessMaxReachHeight(float height, int reachId) const;
  bool InReachHeight(float height, int reachId) const;

  // Pushes: physics moves the ball for a short run.
  void StartBallMotion(float hitSpeed, float hitAngle, platform::Vector3 hitTarget);
  void StartTurnBallMotion(platform::Vector3 hitDirection, float turnAngle);
  void StartControlBallMotion(float maxAngle, platform::Vector3 hitDirection);
  void EndBallMotion();
  // The speed bonus of a push by the turn angle in degrees.
  static float TurnBonus(float turnAngle);
  static float CalcBallMotionHitSpeed(float speed, float turnAngle, float minSpeed);
  float CalcBallMotionHitSpeed(float speed, platform::Vector3 turnDirection, float minSpeed) const;
  bool IsBallMotionStart(float duration) const;
  bool IsBallMotionEnd(float duration) const;
  void SkillHitStarted() { _skillHitStarted = true; }

  // First touch.
  void CheckAndStartBallControl();
  void StartBallControl(Limb limb);
  // The limb for a first touch at height h by the reach bands.
  Limb GetControlLimb(float height) const;
  bool isFootControlling() const;
  bool isBodyControlling() const;
  bool isControlling() const { return isFootControlling() || isBodyControlling(); }

  // Hands and feet.
  void SelectHand();
  void SelectHand(platform::Transform* hand) { activeHand = hand; }
  bool IsControllableByHand() const;
  bool CheckTakingByHand() const;
  // The animator's "Foot" (1 left, 2 right); without an animator the last value set.
  Foot foot() const;
  void SetFoot(Foot value);
  static Foot GetFootByTarget(platform::Vector3 bodyPosition, platform::Vector3 bodyDirection,
                              platform::Vector3 shotTarget);
  void SelectFoot(platform::Vector3 shotTarget);

  // The dribbling model's state, read by tests and the debug overlay.
  bool moving() const { return _dribble == DribbleState::TravellingAhead; }
  float speedXZ() const { return _speedXZ; }
  float distance() const { return _distance; }
  bool turnActive() const { return _dribble == DribbleState::Turning; }

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;

 private:
  // The dribbled ball in the kinematic model: drawn back to his feet until he touches it,
  // travelling ahead after a touch, or kept in while he turns with it.
  enum class DribbleState { ComingBack, TravellingAhead, Turning };

  Ball* ball() const;
  float Now() const;
  float RestDistance() const;
  void BeginTurn(float angle);
  void EndTurn(float now);
  void FinishPlacement(bool startPush);
  bool TouchesFoot() const;
  bool IsBackPass() const;

  DribbleState _dribble = DribbleState::ComingBack;
  float _speedXZ = 0;
  float _speedY = 0;
  float _distance = 0;
  float _turnEndTime = 0;
  float _turnStartAngle = 0;
  bool _skillHitStarted = false;
  platform::Quaternion _ballRotation{1, 0, 0, 0};
  float _bodyControlTime = 0;
  float _footControlTime = 0;
  Foot _foot = Foot::Right;
};
