/*
 * Ties one ball's kicks, contacts, curves and predicted path together through the kick record in
 * shot, the physics body and the point and segment it tracks. DefineStartAndKickParams resets the
 * record, so it comes before ShotByTarget or ShotByDirection, which plan the flight, free the
 * ball, launch the body and ask for a prediction. StartCurve follows the shot, because the shot
 * clears isCurveMoving and supplies the velocity the curve builds on. Contacts adjust the state,
 * and when one ends the flight is planned again from the body's velocity. The path queries only
 * read this state and the GhostBall's points.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/geometry/Area.h"
#include "match/ball/BallBehaviour.h"
#include "match/ball/BallState.h"
#include "match/ball/TrajectoryPoint.h"
#include "match/ball/TrajectorySegment.h"

namespace platform {
class AudioClip;
class AudioSource;
class ClothCollider;
class MeshRenderer;
class Texture;
class Transform;
}  // namespace platform
class GameSettings;
class KickData;
struct GameRecData;
class Player;
struct CurveData;

// The playable ball: its possession state and owner, the kick record and the closed-form
// flight plan, the predicted trajectory it tracks, the visuals detached from the body (skin,
// blob shadow, landing pointer), its sounds and its contact rules.
class BaseBall : public BallBehaviour {
 public:
  // Must stay above zero: IsStepClear divides by it to space its samples.
  float radius = 0.11f;
  // Turns speed (m/s) into skin bounce power: a free ball leaving a contact at 20 gets 0.4, while
  // one at 6 is raised to the floor of 15 and gets 0.3.
  float bounceScale = 0.02f;
  float bounceRate = 2;
  bool bounceEnabled = true;
  std::shared_ptr<platform::Texture> winterSkin;
  std::vector<std::shared_ptr<platform::Texture>> skins;
  std::shared_ptr<platform::AudioClip> poleSound;
  std::shared_ptr<platform::AudioClip> panelSound;
  std::vector<std::shared_ptr<platform::AudioClip>> kickSounds;
  platform::Transform* skin = nullptr;
  platform::Transform* shadow = nullptr;
  platform::Transform* pointer = nullptr;
  platform::MeshRenderer* skinRenderer = nullptr;
  platform::MeshRenderer* shadowRenderer = nullptr;
  platform::MeshRenderer* pointerRenderer = nullptr;
  platform::AudioSource* audio = nullptr;
  platform::ClothCollider* clothCollider = nullptr;
  bool isGrounded = false;
  bool isCollided = false;
  // Set by a hit on the frame, a board or the stand, or by a landing on the last predicted
  // segment; OnContactEnd then asks for a new prediction instead of only checking the pointer.
  bool autoSimulate = false;
  // The gap between the first two curve points plus a 0.1 m margin, set anew by each StartCurve.
  float curveUnitDistance = 0;

  platform::Vector3 GetVelocity() const override;
  platform::Vector3 GetVelocityXZ() const override;
  void SetPosition(platform::Vector3 v) override;

  // Possession.
  Player* owner() const { return _owner; }
  void SetOwner(Player* owner) { _owner = owner; }
  // The null check keeps a null player from matching a ball that has no owner.
  bool IsOwner(const Player* p) const { return p && p == _owner; }
  BallState GetState() const { return _state; }
  void SetState(BallState state);
  // Writes the state directly, so nothing SetState does runs here; the same holds for SetShoting.
  void SetDribling() { _state = BallState::Dribbling; }
  void SetShoting() { _state = BallState::Shoting; }
  bool isFree() const { return _state == BallState::Free; }
  bool isShoting() const { return _state == BallState::Shoting; }
  bool isHolding() const { return _state == BallState::Holding; }
  bool isDribbling() const { return _state == BallState::Dribbling; }
  bool isPotentialFree() const;
  bool isDribblingOrSkill() const;
  bool isSkill() const;
  // Reads the kick record, not the possession state; a footballer touching the free ball sets the
  // record to Shot, which ends this.
  bool isPassState() const { return shot->state == ShotState::Pass; }
  bool isGoalShot() const { return shot->shotType == ShotType::Goal; }
  bool isMotionActive() const;
  // bounceEnabled only gates this answer: kicks and contacts start _bounce even when it is off.
  bool isBounceActive() const { return bounceEnabled && _bounce.active; }
  bool isControllable() const;
  bool onTrajectory() const { return _onTrajectory; }
  const TrajectoryPoint& point() const { return _point; }
  const TrajectorySegment& segment() const { return _segment; }

  void Stop(bool isKinematic);
  void ResetHeight() { SetHeight(radius); }
  void ResetPosition(platform::Vector3 pos);
  void ApplyControlDuration(float time);
  void SetRadius(float value);
  void ApplyGameSettings(const GameSettings& settings);
  std::string GetSkinName() const;
  void DefineSkin(const std::string& name);
  void DefineRandomSkin();
  void DefineWinterSkin();

  void PlayKickSound();
  void PlaySound(const std::shared_ptr<platform::AudioClip>& clip, float volume);

  // Kicks.
  void DefineStartAndKickParams(Player* shotOwner, ShotState state, Limb limb, const KickData* data);
  void ShotByTarget(float speed, float angle, platform::Vector3 target);
  void ShotByDirection(float speed, float angle, platform::Vector3 direction);
  // Only plans the flight in the record; the body's velocity is left to the caller, which lets
  // OnContactEnd call it with the velocity the body already has.
  void DefineMoveParams(float speed, float angle, platform::Vector3 direction);

  // Curved kicks.
  void StartCurve(bool isGoalShot);
  // Takes the side, depth and end points as given, with no check that the arc stays on the pitch.
  // A depth of 1 m adds 0.1 m/s to the kick.
  void StartCurve(const CurveData& data);
  bool CurveInGameArea(platform::Vector3 startPoint, platform::Vector3 endPoint, platform::Vector3 curveDirection,
                       float curveRadius) const;
  // The radius is the arc's depth, not its circle's radius: a 20 m chord with depth 1 lies on a
  // circle of 50.5 m. Returns count inner points plus both ends; a zero depth gives a straight
  // line.
  static std::vector<platform::Ray> CreateCurvePoints(platform::Vector3 startPoint, platform::Vector3 endPoint,
                                                      float radius, int side, int count);

  // Contact, bounce and spin.
  void CheckGoalCollisions();
  void ApplyBounce(float power);
  void CancelBounce() { _bounce.active = false; }
  void OnBounce();
  void Rotate(platform::Vector3 velocity);
  void OnDribbling(platform::Vector3 velocity);
  void RotationSleep(float time);
  void DefineRotateDirection();
  void UpdateSkinPosition();
  void UpdateShadowPosition();
  void Update2DTransforms();

  // Trajectory prediction.
  void StartSimulation();
  void DoSimulateTrajectory();
  void OnSimulationStarted();
  void ResetPoint();
  void ResetSegment();
  void UpdatePoint();
  void UpdateSegment();
  void OnUpdateTrajectoryPoint();
  void OnUpdateDribblingPoint();
  void CheckAndShowPointer();
  void ShowPointer();
  void HidePointer();

  // Path queries.
  float maxHeight() const { return _segment.maxPoint.height(); }
  platform::Vector3 fallPoint() const;
  platform::Vector3 fallDirection() const;
  // The first predicted crossing of the vertical plane through planePoint square to the path.
  bool RaycastPlane(platform::Vector3 planePoint, TrajectoryPoint& point, platform::Vector3& closest) const;
  bool RaycastPlane(const platform::Plane& plane, TrajectoryPoint& point, platform::Vector3& closest) const;
  platform::Vector3 GetTakePoint(const Player& player) const;
  platform::Vector3 GetTakePoint(platform::Vector3 playerPosition, float playerSpeed) const;
  platform::Vector3 GetFallPoint(const Player& player, float frontDistance) const;
  platform::Vector3 GetClosestPoint(platform::Vector3 point) const;
  Area GetTargetMoveArea(float timing, float width, platform::Vector3 target) const;
  Area GetTargetShotArea(float timing, float width, platform::Vector3 target) const;
  Area GetMotionArea(float timing, float width) const;

  // Replays.
  void OnStartPlayback(const GameRecData& data);
  void OnResumePlayback(const GameRecData& data);
  void OnStopPlayback();

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnStart() override;
  void OnFixedStep() override;
  void OnFrame() override;
  void OnAfterAnimation() override;
  void OnContactBegin(const platform::Contact& contact) override;
  void OnContactEnd(const platform::Contact& contact) override;

 protected:
  // A plain pointer to the player in possession, separate from shot->owner, who made the kick.
  Player* _owner = nullptr;

 private:
  // The skin's visual bounce: running, rising, and its height, power and speed.
  struct SkinBounce {
    bool active = false, up = false;
    // A kick or contact restarts the bounce from height 0 with power and speed equal.
    float height = 0, power = 0, speed = 0;
  };
  // The body's state saved while a replay plays.
  struct PlaybackSave {
    platform::Vector3 lastPosition{0}, lastVelocity{0};
    bool lastKinematic = false;
  };

  // Defined in the path queries source, so only code there can instantiate it.
  template <class PlaneTest>
  bool WalkPath(PlaneTest&& planeFor, TrajectoryPoint& point, platform::Vector3& closest) const;
  void BrakeBallMotion();
  void ReleaseDribbledBall();
  void OnFrameSkin();
  void ContactWithPlayer(const platform::Contact& contact, float speed);
  void ContactWithFrame(float speed);
  // Reads the body's speed again, so a cap set by ContactWithFrame also limits the bounce power.
  void AfterContact(bool ground);
  // Samples lie at most one radius apart so that nothing is stepped over: 0.5 m of travel at
  // radius 0.11 gives 7 spheres, both ends included.
  bool IsStepClear(platform::Vector3 travel) const;
  long PhysicsSteps() const;
  void RunDueSimulation();
  float Now() const;

  // While true, _point.id is an index into the GhostBall's points, and path walks start from it.
  bool _onTrajectory = false;
  TrajectoryPoint _point;
  TrajectorySegment _segment;
  platform::Vector3 _shadowDirection{0, 0, -1};
  platform::Vector3 _dribblingVelocity{0};
  float _circumference = 0;
  BallState _state = BallState::Free;
  platform::Vector3 _rotateDirection{0, 1, 0};
  // A hard landing sets this only when it has run down below 0.01, so quick repeated landings do
  // not extend the damping.
  float _rotationSleepTime = 0;
  SkinBounce _bounce;
  float _lastSoundTime = -1000;
  std::shared_ptr<platform::AudioClip> _lastKickSound;
  // A clock time, not a length: a 16 m/s kick at 5 degrees sets it to now plus 0.2 s.
  float _controlDuration = 0;
  // The physics step count at which a prediction was asked for; -1 when none is pending.
  long _simulationStep = -1;
  PlaybackSave _playback;
};
