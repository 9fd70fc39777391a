#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "footballers/BasePlayer.h"
#include "footballers/Limb.h"
#include "footballers/MotorOwner.h"
#include "footballers/input/Key.h"
#include "footballers/player/KickData.h"
#include "footballers/player/ShootoutData.h"
#include "foundation/geometry/Area.h"
#include "match/ball/BallState.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/RootMotionReceiver.h"

class Ball;
class GameEvent;
class GameSystem;
class VirtualButton;

// The in-match footballer, outfield player or goalkeeper. He has no frame hook of his own: his
// team runs DoUpdate each frame of play and DoLateUpdate after animation (also while paused).
// Times are match-clock seconds; a time of 0 means "never".
class Player : public BasePlayer, public MotorOwner, public platform::RootMotionReceiver {
 public:
  // Kept only for developer drawing; emptied whenever he takes the ball.
  std::vector<Area> gizmoAreas;

  // Frame.
  void DoUpdate();
  void DoLateUpdate();
  // The animator hands over the frame's root motion.
  void OnAnimatorMove(platform::Animator& animator) override;
  // Chooses where the head looks and bends it there.
  void DoLook();
  // Steers and animates him along a ground direction (dribbling, pressing, keeper with the ball).
  void DoLocomotion(platform::Vector3 direction, float speedRate, bool isMoving);
  // A body action's straight move: the motor runs to position + direction × distance, at least
  // at minSpeed, the body turned to face the direction.
  void StartMoving(platform::Vector3 moveDirection, float moveDistance, float minSpeed);

  // Timed states.
  bool isSkill() const override;
  bool IsSkill(float time) const;
  bool isFalling() const override;
  bool isStumbling() const override;
  bool isSliding() const override;
  bool isTackling() const override;
  bool isShoting() const override;
  bool isActioning() const override;
  bool isHandShoting() const;
  bool isHappiness() const;
  bool isSadness() const;
  bool isWaitExit() const;
  bool sysActionActive() const { return _sysActionActive; }
  const std::function<void()>& onSysAction() const { return _onSysAction; }

  // When the last body action, tackle, slide, stumble and fall started, and the current skill
  // ends (0 once a stumble or fall cut it short).
  float actionTime() const { return _actionTime; }
  float tacklingTime() const { return _tacklingTime; }
  float slidingTime() const { return _slidingTime; }
  float stumblingTime() const { return _stumblingTime; }
  float fallingTime() const { return _fallingTime; }
  float skillEndTime() const { return _skillEndTime; }
  // The current tackle: a slide, may be a foul, came from in front of the owner, a keeper's,
  // touched the ball, met the owner's body.
  bool isSlide() const { return _isSlide; }
  bool isFoulActive() const { return _isFoulActive; }
  bool isFrontAttack() const { return _isFrontAttack; }
  bool isGkAction() const { return _isGkAction; }
  bool isBallTouched() const { return _isBallTouched; }
  bool isFoulChecked() const { return _isFoulChecked; }
  // What the ball meeting him during the tackle runs.
  const std::function<void()>& onAction() const { return _onAction; }
  // The celebration's start, the sadness's end, the walk-off's start and its share of top speed,
  // and whether a wall player has jumped.
  float happinessTime() const { return _happinessTime; }
  float sadnessTime() const { return _sadnessTime; }
  float exitTime() const { return _exitTime; }
  float exitSpeedRate() const { return _exitSpeedRate; }
  bool jumping() const { return _jumping; }

  // The last body turn his locomotion recorded started less than time seconds ago and angle is
  // below the angle that turn had to cover.
  bool IsTurning(float time, float angle) const;

  // Plain properties.
  platform::Vector3 shotDirection() const { return _shotDirection; }
  void SetShotDirection(platform::Vector3 value) { _shotDirection = value; }
  bool shotActive() const { return _shotActive; }
  void SetShotActive(bool value) { _shotActive = value; }
  Limb shotLimb() const { return _shotLimb; }
  void SetShotLimb(Limb value) { _shotLimb = value; }
  bool controlAndShotActive() const { return _controlAndShotActive; }
  void SetControlAndShotActive(bool value) { _controlAndShotActive = value; }
  bool isMoveBody() const { return _isMoveBody; }
  void SetIsMoveBody(bool value) { _isMoveBody = value; }
  float ballCollisionTime() const { return _ballCollisionTime; }
  void SetBallCollisionTime(float value) { _ballCollisionTime = value; }

  // Scripted and timed actions.
  // Skill 1, 2 or 3 while the ball controller allows a ball action.
  void StartSkill(int id);
  void StartStumbling();
  void StartFalling();
  void StartHappiness();
  void StartSadness();
  void PersonalSadness(float startTime);
  void StartExit();
  // At the end of the match or of an attack: once his exit time has passed he walks off at his
  // rate; true then.
  bool OnExitAction();
  void StartAction(const std::string& anim, std::function<void()> action);
  void EndAction();
  // The scripted poses: the wall (he jumps when the kick comes), an idle posture, a warm-up
  // after a short random wait, the shootout kicker's warm-up, and a wall player's jump after a
  // short random wait. StopWarmAction ends a warm-up at once.
  void StartWallAction();
  void StartPostureAction();
  void StartWarmAction();
  void StartKickWarmAction();
  void StartJump();
  void StopWarmAction();

  // Tackles: a standing or sliding tackle toward the ball owner, the slide to cut off a free ball,
  // and the slide chance in percent of an automatic tackle.
  void StartTackling(bool slide, bool foulActive);
  void StartSliding();
  int GetSlideRate() const;
  // A keeper's tackle on a dribbler near him: the steal at his feet or a dive at the ball.
  void StartGkTackling();
  // A tackle begins: what runs when the ball meets him, and whether it is a keeper's.
  void OnStartAction(std::function<void()> action, bool gkAction);
  // Each frame of a tackle or slide: the tackler's body meeting the owner's before the ball.
  void OnCheckFoul();

  // He becomes the ball's owner in Dribbling or Holding.
  void OnTakeBall(BallState state);
  // The match flow hands him the current restart: a kick chosen for an earlier one is dropped.
  void OnUseActionStarted();
  // The start of the computer's dribble, given the ball's state before the take.
  void OnStartDribblingAI(BallState ballState);
  // The computer dribbler's choices: a target near his own goal in attack-and-defend, the speed
  // rate for a front angle (degrees), the absolute time of his next normal pass, how he meets a
  // threat (0 none, 1 clear forward, 2 pass at once) and whether he looks for a pass forward.
  void SelectDribblingTarget();
  float GetDribblingSpeedRate(int frontAngle) const;
  float GetPassingTime(bool isFirst) const;
  int GetMenaceId() const;
  bool GetAttackPassState() const;
  int menaceId() const { return _menaceId; }
  bool isAttackPass() const { return _isAttackPass; }
  platform::Vector3 targetAIdirection() const { return _targetAIdirection; }
  platform::Vector3 dribblingTarget() const { return _dribblingTarget; }
  // The skill move's delayed flick of the ball ahead.
  void DoSkillHit();

  // The ball meets his body: called by the ball on every contact with his capsules. The four
  // outcomes: a keeper's save, a plain deflection, a first touch, a knock on a rival's dribble.
  void OnBallCollision();
  void OnBallCollisionGK();
  void OnBallCollisionFree();
  void OnBallControl();
  void OnBallCollisionDribbling();
  // Each frame while he dribbles: ends, renews or turns a running push toward moveDirection and
  // returns the direction he shall run.
  platform::Vector3 OnBallMotion(platform::Vector3 moveDirection);
  // Where a new dribble heads; never the zero vector.
  platform::Vector3 GetTargetDirection(bool firstControl);
  // Before the ball changes hands to him: the tackle and the owner's loss.
  void UpdateTakeStats();
  void UpdateGkSaveStats();
  void CancelSkill();

  // A user-controlled footballer takes the ball: a kick key let go shortly before still kicks.
  void OnStartDribblingUser();

  // Kicks. Every kick, the user's or the computer's, pass or shot, feet or hands, enters through
  // PrepareAndStartShot; the ball leaves at the animation's contact frame (DoShot or DoPass).
  void PrepareAndStartShot(std::shared_ptr<KickData> data, bool userShot);
  // The computer's kick: not first-time, curved, strength 0.
  void ShotByAI(std::shared_ptr<KickData> data);
  void DefineShotLimb();
  void DefineShotParams();
  void DefineGoalShotParams();
  void DefinePassParams();
  void DefineUserShootoutParams();
  // With chance a / (a + b): a his finishing, b the rival keeper's goalkeeping, both scaled.
  bool GetTrickShotStatus() const;
  void StartShot();
  void DoShot();
  void DoPass();
  void AfterShot();
  void OnMoveBody();
  // The user's shootout swipe is complete.
  void OnShootoutStart(const ShootoutData& data);
  // A penalty or shootout kick is his: he walks to the run-up spot, and a computer-controlled
  // shooter kicks once the kick is whistled and he has stood there a moment.
  void OnShootoutUseAction();
  void ShotByShootoutControl();
  // His team's assist candidate: the passer whose pass he is about to play.
  void UpdateAssistPlayer();
  // The kick being wound up, its trigger and the delay before the ball leaves (s).
  const KickData* shot() const { return _shot.get(); }
  float shotSpeed() const { return _shotSpeed; }
  float shotAngle() const { return _shotAngle; }
  bool isSuddenShot() const { return _isSuddenShot; }
  const std::string& shotTrigger() const { return _shotTrigger; }
  float shotDelay() const { return _shotDelay; }

  // The user's kicks: from the keys in play, at a point on the pitch (a set-piece marker or a
  // tap), toward a tap in play, the tap-to-aim kick of a set-piece taker, the set-piece marker
  // steered by the joystick and the user's set-piece taker.
  void ShotByUser();
  void ShotByTarget(platform::Vector3 target, bool isLob, bool userShot);
  void ShotByTouch(platform::Vector3 target);
  bool CheckAndStartTouchShot();
  // Touch control in play: a tap on the pitch while he owns the ball puts the marker there and,
  // unless he is already winding up a kick, he kicks toward it.
  void OnTouchControl();
  void MoveUserShotTarget();
  void UserKick();
  // The shot bar: the key held, its strength (0 to 1) and the lob and curve swipes read.
  Key shotKey() const { return _shotKey; }
  float shotStrength() const { return _shotStrength; }
  float shotKeyPressTime() const { return _shotKeyPressTime; }
  float shotKeyUpTime() const { return _shotKeyUpTime; }
  bool isLobShot() const { return _isLobShot; }
  bool isCurveShot() const { return _isCurveShot; }
  // The next time his in-play target may be renewed.
  void UpdatePositioningTime();
  // A ball played into space ahead of him, fast and low, with room and no rival on its way: where
  // to run onto it at full speed. False with a zero point otherwise.
  bool CheckDepthBall(platform::Vector3& takePoint) const;

  // MotorOwner: the match and his own state as the motor and the locomotion ask them.
  bool isGameContinue() const override;
  bool isGameStop() const override;
  bool isMovingBody() const override { return _isMoveBody; }
  bool isHolding() const override;
  bool isDribbling() const override;
  bool isGkActioning() const override;
  bool isPressPlayer() const override;
  bool isGoalkeeper() const override;
  bool isPositioning() const override;
  bool isStopperPlayer() const override;
  bool isBallControlling() const override;
  bool isBallBodyControlling() const override;
  float ballControlTime() const override;
  platform::Vector3 ballDirection() const override;
  float DistanceToBall() const override;
  float DistanceToBallXZ() const override;
  bool isBallFree() const override;
  platform::Vector3 ballFallPoint() const override;
  bool IsOtherPlayerWithin(float radius) const override;
  void Rotate(platform::Vector3 direction, float speed) override;
  const PlayerAttributes* playerAttributes() const override;
  PlayerAnimatorParameters& animatorParameters() override;
  platform::CharacterController* characterController() const override;

  void OnCreate() override;

 private:
  // A body turn his locomotion recorded: in progress, when it started and the angle it had to
  // cover.
  struct LocomotionTurn {
    bool active = false;
    float startTime = 0;
    float targetAngle = 0;
  };
  // Frame steps.
  void UpdateAnimatorFlags();
  void UpdateColliders();
  void CheckShotTrace();
  void OnUpdate();
  void OnSysUpdate();
  bool OnTimedActions();
  void OnFreeBall();
  void OnRoles();
  void CheckAutoDefending();
  bool IsRootMotionAllowed() const;
  bool ChooseLookPoint(platform::Vector3& point) const;
  bool ChooseSysLookPoint(platform::Vector3& point) const;
  void TurnBody(float angle, bool dribbling, bool sprinting, bool motionActive);
  void OnUseAction(GameSystem& system, GameEvent& event, Ball& ball);
  void OnStoppageRole(GameSystem& system, GameEvent& event);
  // The set-piece taker: walks up and signals ready, then says when he may kick; the walk to
  // the use point and the run to the ball, each true once there.
  bool DoUseAction(float waitTime, bool runAndShoting);
  bool GoUsePoint();
  bool GoBallPoint();
  // No kick chosen yet, he is ready and waitTime has passed since.
  bool IsCreateShotData(float waitTime) const;
  void TakeSetPiece(std::shared_ptr<KickData> kick);
  // The built-in taker of each restart, with his wait after being ready (s).
  void UseCentreAI(float waitTime);
  void UseCornerAI(float waitTime);
  void UsePenaltyAI(float waitTime);
  void UseOutAI(float waitTime);
  void UseThrowInAI(float waitTime);
  void UseFreekickAI(float waitTime);
  // The others at a stoppage: the computer's and the user's first presser, the helper, the
  // rest on their spots (isDynamic: jostling in the box), where he looks, a goal's celebration.
  void OnPressSys();
  void OnPressSysUser();
  void OnHelperSys();
  void OnPositioningSys(bool isDynamic);
  platform::Vector3 GetLookPointSys(float lookedDistance) const;
  void OnHappiness();

  // The role, ball and key handlers.
  void OnShoting();
  void OnPress();
  void OnPressUser();
  void OnStopper();
  void OnHelper();
  void OnEscape();
  void OnGoBall();
  void OnGkPositioning();
  void OnPositioning();
  void OnDribblingUser();
  void ShieldBall(platform::Vector3 input);
  void OnDribblingAI(bool motion);
  void OnGkDribblingUser();
  void OnGkDribblingAI();
  void ChooseDribblingDirection(int frontAngle);
  std::shared_ptr<KickData> ChooseKick();
  std::shared_ptr<KickData> ChooseShot();
  std::shared_ptr<KickData> ChooseThreatKick();
  std::shared_ptr<KickData> ChoosePass();
  bool RivalWithin(float radius) const;
  bool RivalInLane(platform::Vector3 start, platform::Vector3 direction, float length, float width) const;
  void DropBallFromHands();
  void ShowCountdown(float elapsed, float fullTime) const;
  void CloseCountdown() const;
  void FollowPush(platform::Vector3 moveDirection, float e, float ballSpeed, bool moving, float turn, float fwd,
                  float back);
  void OnAttackingKeys();
  void OnShotKeys();
  void OnDefendingKeys();
  // The aim of the user's kick: the joystick, else what the stoppage suggests.
  platform::Vector3 GetUserShotDirection() const;
  // Pulls a free ball to his kicking distance before a first-time kick.
  void PlaceFirstTimeBall();
  // The lead point of the user's pass to receiver.
  void LeadUserPass(KickData& kick);
  std::shared_ptr<KickData> GetUserKick();
  const char* ChooseShotTrigger(float& delay);
  // The ball leaves him: as a pass to the pass point or as a shot at the target.
  void Release(bool pass);
  void PlaySadness(bool personal);
  void SlowDown();
  void DoJump();
  void OnWarmAction();
  void OnGkTackling();
  void OnWallAction();
  void OnPostureAction();
  void OnKickWarmAction();
  bool IsActionAnimationOver() const;
  void OnTackling();
  void OnFoulContact(Player& owner);
  bool SlidesIntoOwnGoal(platform::Vector3 dir) const;
  void CheckAndStartTackling();
  void CheckAndStartSliding();
  void GoTo(platform::Vector3 target, platform::Vector3 look, float speedRate, float stoppingDistance);

  float _positioningTime = 0;
  std::shared_ptr<KickData> _kick;
  // The user's kick keys: the one let go last, whether the kick is a lob or curved, the swipe
  // already read on the held button ("up", "right" or empty), when the key was let go (0 once
  // the kick is made) and how long it was held.
  Key _shotKey = Key::None;
  bool _isLobShot = false;
  bool _isCurveShot = false;
  std::string _shotKeyAction;
  float _shotKeyUpTime = 0;
  float _shotKeyPressTime = 0;
  platform::Vector3 _shotDirection{0};
  std::shared_ptr<KickData> _shot;
  ShootoutData _shootout;
  float _useActionStartTime = 0;
  float _shotTime = 0;
  float _shotStrength = 0;
  bool _isHandShot = false;
  bool _isFastShot = false;
  bool _isMovingShot = false;
  bool _isShortShot = false;
  bool _isGkKick = false;
  bool _isThrowIn = false;
  bool _isSuddenShot = false;
  bool _isStaticShot = false;
  bool _isUserShot = false;
  float _shotSpeed = 0;
  float _shotAngle = 0;
  std::string _shotTrigger;
  float _shotDelay = 0;
  bool _shotActive = false;
  Limb _shotLimb = Limb::Foot;
  float _actionTime = 0;
  float _ballCollisionTime = 0;
  bool _controlAndShotActive = false;
  bool _isTurning = false;
  float _turningTime = 0;
  float _turnAngle = 0;
  platform::Vector3 _lastMovDir{0};
  LocomotionTurn _turn;
  platform::Touch _touch{};
  float _nextSkillTime = 0;
  VirtualButton* _skillBtn = nullptr;
  int _menaceId = 0;
  bool _isGoalPass = false;
  bool _isAttackPass = false;
  float _timeDribbling = 0;
  float _timeShoting1 = 0, _timeShoting2 = 0, _timeShoting3 = 0;
  float _timeEscPassing = 0, _timeCrossPassing = 0, _timeLongPassing = 0, _timeNormalPassing = 0;
  float _backDrbTime = 0;
  float _lastDribblingTargetTime = 0;
  platform::Vector3 _targetAIdirection{0};
  platform::Vector3 _targetBackdirection{0};
  platform::Vector3 _dribblingTarget{0};
  Area _area1, _area2;
  bool _isMoveBody = false;
  float _actionEndTime = 0;
  platform::Vector3 _actionPoint{0};
  float _pressTime = 0;
  float _speedTime = 0;
  float _lastSpeed = 0;
  float _userKeyPressTime = 0;
  float _pressActionTime = 0;
  platform::Vector3 _movePoint{0};
  platform::Vector3 _moveDirection{0};
  // The current tackle or slide: when the tackle and the slide started, whether it is a slide,
  // may be a foul, came from in front of the owner, what runs when the body meets the ball,
  // whether it is a keeper's, and whether it touched the ball or met the owner's body already.
  float _tacklingTime = 0;
  float _slidingTime = 0;
  bool _isSlide = false;
  bool _isFoulActive = false;
  bool _isFrontAttack = false;
  std::function<void()> _onAction;
  bool _isGkAction = false;
  bool _isBallTouched = false;
  bool _isFoulChecked = false;
  float _stumblingTime = 0;
  float _fallingTime = 0;
  float _skillStartTime = 0;
  float _skillEndTime = 0;
  int _skillId = 0;
  bool _sysActionActive = false;
  std::function<void()> _onSysAction;
  float _happinessTime = 0;
  float _sadnessTime = 0;
  float _exitTime = 0;
  float _exitSpeedRate = 0;
  bool _jumping = false;
};
