#pragma once
#include <string>
#include <vector>

#include "data/Side.h"
#include "data/players/FieldPos.h"
#include "data/players/Foot.h"
#include "data/players/FoulType.h"
#include "data/players/InjuryInfo.h"
#include "data/players/PlayerData.h"
#include "footballers/ColliderInfo.h"
#include "footballers/PlayerAnimatorParameters.h"
#include "footballers/PlayerAnimatorState.h"
#include "footballers/PlayerBehaviour.h"
#include "footballers/PlayerMatchStats.h"
#include "footballers/PlayerRecData.h"
#include "data/players/PlayerTactics.h"
#include "footballers/ShotTracer.h"
#include "footballers/player/PlayerActionData.h"
#include "match/field/GoalDirections.h"
#include "platform/Math.h"

class AreaData;
class Area;
class Ball;
class BallController;
class CharacterLocomotion;
class CharacterMotor;
class GameSettings;
class GameSystem;
class GameEvent;
class GkController;
class Goal;
class LookController;
class Pitch;
class Player;
class PlayerAI;
class PlayerAttributes;
class PolygonArea;
class PositionManager;
class Team;
struct GameRecData;

namespace platform {
class CapsuleCollider;
class CharacterController;
class MeshRenderer;
class Transform;
}  // namespace platform

// The in-match footballer as the team, the ball and the play logic see him: his sibling
// components and match state, the role, position, distance and view questions asked many times
// a frame, a few movement values, and his body: bone capsules, level of detail, culling, snow
// footprints, the view mode and the animator capture that replays use.
class BasePlayer : public PlayerBehaviour {
 public:
  static constexpr float kFullBodyDistance = 50;
  static constexpr float kSecondBodyDistance = 70;
  static constexpr int kFootprintCount = 12;
  static constexpr float kGkUncullTime = 5;
  static constexpr float kCollidersDelay = 0.2f;

  BasePlayer();

  // Authored: the body-part capsules, and those of a goalkeeper only.
  std::vector<ColliderInfo> bodyColliders;
  std::vector<ColliderInfo> gkColliders;
  std::vector<platform::CapsuleCollider*> colliders;
  Player* _player = nullptr;
  std::vector<platform::MeshRenderer*> footprints;
  PlayerAI* ai = nullptr;
  LookController* lc = nullptr;
  BallController* bc = nullptr;
  GkController* gkc = nullptr;
  platform::CharacterController* controller = nullptr;
  CharacterMotor* motor = nullptr;
  CharacterLocomotion* locomotion = nullptr;
  PlayerAnimatorParameters animParams;
  std::string name;  // his short match name, at most 16 characters
  Foot effectiveFoot = Foot::Right;
  Team* team = nullptr;
  ShotTracer tracer;
  PlayerTactics tactics;
  PlayerActionData action;
  PlayerMatchStats stats;
  platform::Vector3 lookPoint{0};
  platform::Vector3 pressTarget{0};
  bool isGoExit = false;
  bool injury = false;
  InjuryInfo injuryInfo{};
  bool suspended = false;
  float holdingTime = 0, dribblingTime = 0, staticDribblingTime = 0, sprintTime = 0;
  platform::MeshRenderer* footprintL = nullptr;
  platform::MeshRenderer* footprintR = nullptr;
  int footprintIndex = 0;
  platform::Vector3 actionPoint{0};

  bool isReal() const override { return true; }

  // Shortcuts to the match.
  Ball* ball() const;
  Pitch* pitch() const;
  GameSystem* system() const;
  GameEvent* lastEvent() const;
  const PlayerAttributes* attributes() const;
  Goal* goal() const;
  Team* rivalTeam() const;
  Goal* rivalGoal() const;
  Player* rivalGoalkeeper() const;
  AreaData* area() const;
  AreaData* rivalArea() const;
  // A copy of the own goal's directions: forward is his attacking direction.
  GoalDirections directions() const;
  PositionManager* pm() const;
  bool isUserControl() const;
  bool isComputerControl() const;
  bool isAutoControl() const;
  bool touchControlActive() const;
  bool isActive() const;
  Ref<Jersey> GetJersey() override;

  // Roles.
  bool isGoalkeeper() const override;
  bool isDefender() const;
  bool isMidfielder() const;
  bool isForward() const;
  bool isCB() const;
  bool isDM() const;
  bool isCM() const;
  bool isAM() const;
  bool isCF() const;
  bool isDefWinger() const;
  bool isMidWinger() const;
  bool isFwdWinger() const;
  bool isCentral() const;
  bool isWinger() const;
  bool isLeftWinger() const;
  bool isRightWinger() const;
  Side fieldSide() const;
  bool isBallPlayer() const;
  bool isPressPlayer() const;
  bool isPress1Player() const;
  bool isPress2Player() const;
  bool isStopperPlayer() const;
  bool isHelperPlayer() const;
  bool isEscapingPlayer() const;
  bool isPositioning() const;
  bool isBallOwner() const;
  bool isShotOwner() const;
  bool isDribbling() const;
  bool isHolding() const;
  bool isBallFree() const;
  bool isGkActioning() const;
  bool isWallPlayer() const;
  // His top speed: the speed controller's maximum.
  float maxSpeed() const;

  // Position and direction, on the ground.
  platform::Vector3 position() const;
  void SetPosition(platform::Vector3 p);
  platform::Vector3 direction() const;
  void SetDirection(platform::Vector3 d);
  platform::Vector3 frontPoint() const;
  platform::Vector3 backPoint() const;
  // Where he kicks from: the ball's ground position within 1 m, else 1 m from him towards it.
  platform::Vector3 shotPoint() const;
  platform::Vector3 ballDirection() const;
  platform::Vector3 ballMotionDirection() const;

  // Distances and angles.
  float DistanceXZ(platform::Vector3 v) const;
  float DistanceToBallXZ() const;
  float Distance(platform::Vector3 v) const;
  float Distance(const BasePlayer& p) const;
  float DistanceToBall() const;
  float GetPointAngle(platform::Vector3 point) const;
  float GetDirectionAngle(platform::Vector3 dir) const;
  bool PointInView(platform::Vector3 point, float viewAngle) const;
  bool BallInViewArea(float viewAngle) const;
  bool BallInViewArea(float viewAngle, float viewDistance) const;
  bool BallInArea(float maxDistance, float maxHeight) const;
  bool InArea(const Area& a) const;
  bool InAreas(const Area& a1, const Area& a2) const;
  bool InArea(const PolygonArea& zone) const;
  bool InAreas(const PolygonArea& a1, const PolygonArea& a2, const PolygonArea* a3 = nullptr,
               const PolygonArea* a4 = nullptr) const;

  // Team geometry: the position manager's zone and wing of his position.
  int GetAreaLevel() const;
  Side GetWingSide() const;
  platform::Vector3 GetAttackDirection() const;
  float GetAttackDistance() const;
  void UpdateActionPoint() { actionPoint = position(); }

  // Difficulty: his team's scaling, and a percent roll against the int form.
  float GetDifValue(float amateurValue, float proValue) const;
  int GetDifValue(int amateurValue, int proValue) const;
  bool RandomByDifficulty(int amateurValue, int proValue) const;

  // Movement values.
  // Seconds a pressing move lasts: 0.5 on amateur, 2 near the ball while the first presser is
  // still far from his target, else 1.
  float GetPressTime() const;
  // The gap a presser leaves: grows from minDistance to maxDistance with the attack's distance
  // from the goal it attacks.
  float GetPressDistance(float minDistance, float maxDistance) const;
  // The speed rate to press rival at: faster in the own half and when he runs at the own goal.
  float GetPressSpeed(const BasePlayer& rival) const;
  // The rival's facing unless it points at the own goal (within 70 degrees of the goal's back
  // direction); then the position manager's direction from the attack point to the own goal.
  platform::Vector3 GetSoloPressDirection(const BasePlayer& rival, platform::Vector3 attackPoint) const;
  platform::Vector3 GetBallTakePoint(float fallFrontDistance) const;
  float GetBallTakeDistance(float fallFrontDistance) const;
  // Where a supporting player stands on the way from start to target, never nearer to target
  // than minDistance; not clamped to the offside line.
  platform::Vector3 GetFollowPoint(platform::Vector3 start, platform::Vector3 target, float minDistance) const;

  // Contact tests on the bone points.
  bool CheckBallFootsCollision(float radius, float angle) const;
  bool CheckBallContact(float footRadius) const;
  bool CheckPlayerContact(const BasePlayer& player, float bodyRadius, float footRadius) const;

  // Orientation.
  void LookAt(platform::Vector3 point) { SetDirection(point - position()); }
  static void RotateTransform(platform::Transform& t, platform::Vector3 dir, float speed);
  void Rotate(platform::Vector3 dir, float speed);
  void RotateByPoint(platform::Vector3 point, float speed);
  void ResetPosition(platform::Vector3 pos);
  void ResetPosition(platform::Vector3 pos, platform::Vector3 look);

  // Lifecycle and state.
  void OnCreated();
  void SetTactics(const PlayerTactics& value, bool apply);
  void ApplyTactics();
  void OnSideChanged() { ApplyTactics(); }
  void OnSuspend() { suspended = true; }
  void OnInjury(FoulType foulType);
  void ResetTimeParams();
  // Stamina percent: his current longest sprint against the attributes' one.
  int strength() const;
  // Players on the pitch first, then by field position.
  virtual int CompareTo(const BasePlayer& other) const;

  // Capsules on the bones.
  void InitializeColliders();
  void DestroyColliders();
  void CreateColliders();
  void CollidersEnabled(bool value);
  void CollisionDisabled(float time);
  bool isCollisionDisabled() const;
  void CollisionNotifyDisabled(float time);
  bool isCollisionNotifyDisabled() const;
  bool CheckBallCollisions() const;

  // Visibility, each frame from the camera, and the view mode from the settings.
  void UpdateLod(platform::Vector3 camPos);
  void UpdateCulling(bool inFrustum);
  void ApplyGameSettings(const GameSettings& settings);

  // Snow footprints.
  void CreateFootprints();
  void FootprintLoop();
  platform::MeshRenderer* NextFootprint(platform::Transform* foot, platform::MeshRenderer* lastSteep);
  void HideFootprints();

  // Animator.
  void ResetAnimator();
  void SetIdle(bool value);
  bool IsAnimActive(int layer, std::string_view anim) const;
  bool IsLayerActive(int layer) const;
  void ResizeAnimatorStates(int size);
  std::vector<PlayerAnimatorState> GetAnimatorStates();
  void SetAnimatorStates(const std::vector<PlayerAnimatorState>& states);
  void SetAnimatorParameters(const PlayerAnimatorParameters& parameters, float deltaTime);

  // Replay.
  PlayerRecData GetRecData();
  void OnStartPlayback(const GameRecData& data);
  void OnResumePlayback(const GameRecData& data);
  void OnPlayback(const PlayerRecData& data, float deltaTime);
  void OnPlayback(const GameRecData& data, float deltaTime);
  void OnStopPlayback();

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;

 private:
  // The game times until which his capsules, or his ball-contact notifications, are off.
  struct ColliderWindows {
    float collisionActiveTime = 0;
    float collisionNotifyActiveTime = 0;
  };
  // The animator layers captured last, and the playback save kept from the start of a replay to
  // its end.
  struct ReplayCapture {
    std::vector<PlayerAnimatorState> animatorStates;
    bool activeObj = true;
    bool animatorEnabled = true;
    platform::Vector3 lastPosition{0};
    platform::Vector3 lastRotation{0};
    std::vector<PlayerAnimatorState> lastAnimatorStates;
  };

  const PlayerRecData* FindRecData(const GameRecData& data) const;
  bool IsKeptVisible(bool inFrustum) const;
  void ShowKitItems(bool d3);
  float gameTime() const;

  ColliderWindows _windows;
  ReplayCapture _replay;
};
