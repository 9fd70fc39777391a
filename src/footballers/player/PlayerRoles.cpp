// The built-in decisions of his role in play: pressing, stopping, helping, escaping, going for
// the ball and positioning.
#include "footballers/player/Player.h"

#include <algorithm>
#include <cmath>

#include "footballers/BallController.h"
#include "footballers/CharacterLocomotion.h"
#include "footballers/CharacterMotor.h"
#include "footballers/input/InputManager.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "foundation/util/RandomX.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/team/Team.h"
#include "match/team/PositionManager.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/field/AreaData.h"
#include "match/field/Pitch.h"
#include "foundation/geometry/Area.h"
#include "platform/Time.h"

using namespace platform;

namespace {
// The presser's gap is scaled by difficulty (wider on amateur) and grows with the attack's
// distance from the own goal between the bounds (m); a second presser keeps twice the scale.
constexpr float kPressGapAmateur = 1.6f, kPressGapPro = 1;
constexpr float kPressGapLeast = 1.5f, kPressGapMost = 7;
// Pressing from this far (m) from the own goal, a midfielder or forward alone turns the attacker
// along his facing.
constexpr float kSoloFacingDistance = 35;
// The attacker may dribble this long (s, times the scale) before he is closed down; in
// attack-and-defend the attacked side's computer presser is tighter still.
constexpr float kDribbleLimit = 4, kDrillLimit = 1.5f, kDrillGap = 1.5f;
// Closing down: the gaps (m) for a pro side outside the middle zones, a long dribble or the
// deep zones (times the scale), a keeper on the ball, an attacker standing still (for how long,
// s, after he stood this long, s), and a user's sprint.
constexpr float kProCloseGap = 1, kCloseGapScale = 0.5f, kKeeperCloseGap = 0.5f;
constexpr float kStillCloseGap = 0.1f, kStillDribble = 0.8f, kStillPressTime = 1.5f;
constexpr float kSprintCloseGap = 0.4f, kSprintRate = 0.95f;
// A centre back keeps at least this gap (m) to an attacker outside the defensive area, this
// one right after the attacker stood still.
constexpr float kCentreBackGap = 5, kCentreBackStillGap = 1;
// The attacker's speed is sampled this often (s); the presser brakes within the stopping
// distance (m) of 5 / speed within the bounds, no slower than the stopping speed (m/s). Below
// the least speed (m/s) the attacker counts as standing.
constexpr float kSpeedSample = 0.1f, kStopSpeedScale = 5, kStopLeast = 0.5f, kStopMost = 1.2f;
constexpr float kPressStopSpeed = 2, kLeastAttackSpeed = 0.1f;
// Within the arrival distance (m) of his target he stands, easing in from beyond the creep
// distance at the creep rate (per s), and turns to face the attack (at the turn speed) once
// slower than the still speed (m/s).
constexpr float kPressArrival = 0.5f, kPressCreep = 0.1f, kPressCreepRate = 1.5f;
constexpr float kPressStillSpeed = 1, kPressTurnSpeed = 3;
// A user presser who held the sprint key this recently (s) still presses by himself.
constexpr float kSprintKeyGrace = 0.5f;
// The stopper runs at his rate and stops a metre short.
constexpr float kStopperRate = 0.95f, kStopperStop = 1;
// A helper keeps at least this far (m) from the attack; he runs at the low rate below the high
// zone, else at the high rate. Escape runs at their rate; supporting runs stop this short (m).
constexpr float kHelperLeast = 12, kHelperRate = 0.8f, kHelperFastRate = 0.9f;
constexpr int kHelperFastZone = 4;
constexpr float kEscapeRate = 0.9f, kSupportStop = 1.5f;
// Going for the ball: for a moment (s) after it touched him while he controls it he follows it
// at a gentle rate and acceleration; otherwise he starts at the start speed (m/s), accelerates
// at his rate and watches the ball within the last stretch (m).
constexpr float kTouchFollowTime = 0.1f, kTouchFollowAcceleration = 1, kTouchFollowRate = 0.5f;
constexpr float kGoBallStartSpeed = 2, kGoBallAcceleration = 1.5f, kGoBallWatchDistance = 0.6f;
// A ball peaking above this (m) is met in front of where it lands: by the front distance (m),
// farther in a penalty area with a rival near (m) the landing point, or elsewhere with one nearer.
constexpr float kHighBall = 2.5f, kFrontDistance = 0.8f;
constexpr float kBoxFront = 3.5f, kBoxRival = 4, kFieldFront = 2, kFieldRival = 2;
constexpr float kLandingInset = 0.1f;
// A deep ball: low (m), at least his top speed, within the angle (degrees) of his attack; he
// meets it at a share of his top speed and needs room ahead (m) and a free corridor from behind
// the ball (m) with widths at its ends (m).
constexpr float kDeepBallHeight = 1.5f, kDeepBallAngle = 60, kDeepBallSpeedShare = 0.8f;
constexpr float kDeepBallAhead = 6, kDeepBallBehind = 2, kDeepLaneStart = 4, kDeepLaneEnd = 5;
// A keeper watches a ball this near (m) his spot and stops a metre from it.
constexpr float kKeeperWatchRange = 25, kKeeperStop = 1;
// After a stoppage's dynamic positioning he keeps it this long (s), longer after a corner.
constexpr float kSysPositioningHold = 1, kSysPositioningCornerHold = 1.8f;
// Taking up positioning while running faster than the swerve speed (m/s) more than the angle
// (degrees) off his target, he swerves on for a moment (s) towards a point ahead (m).
constexpr float kSwerveSpeed = 2, kSwerveAngle = 60, kSwerveTime = 0.4f, kSwerveAhead = 5, kSwerveRate = 0.5f;
// Defenders close to their own area stop nearer (m); in attack-and-defend the defending side's
// targets near the attack (m) are drawn towards it by at most the pull (m).
constexpr float kPositioningStop = 1.5f, kTightPositioningStop = 1.2f;
constexpr float kDrillNear = 16, kDrillPull = 8;
// Positioning: his rate is the rate distance (m) over his spot's distance to the attack, within
// the bounds, and at least the far rate when still farther than the far distance (m) from it; an
// attacking forward in the final zones runs at the attack rate.
constexpr float kPositioningRateDistance = 10, kPositioningRateLow = 0.4f, kPositioningRateHigh = 0.8f;
constexpr float kFarPositioning = 8, kFarPositioningRate = 0.6f, kAttackPositioningRate = 0.9f;
constexpr int kAttackPositioningZone = 4;
constexpr float kLeastTargetDistance = 0.1f;
// His spot is renewed after a random wait from a fifth of t to t, with t (s) the base over his
// positioning rate and at most the longest; the base is larger when his rating is this far off
// his slot's, smaller for an attacking midfielder or forward in the final zone.
constexpr float kPositioningBase = 50, kMisfitPositioningBase = 100, kFinalZonePositioningBase = 40;
constexpr int kMisfitGap = 16, kFinalZone = 5;
constexpr float kPositioningLongest = 1.5f, kPositioningShortestDivisor = 5;

float Now() { return static_cast<float>(Time::time()); }
bool IsZero(Vector3 v) { return VectorXZ::Magnitude(v) < 1e-5f; }
}  // namespace

void Player::OnRoles() {
  Ball* b = ball();
  if (!team || !b) return;
  bool defending = team->isDefending();
  bool attacking = !defending;
  bool ballInPlay = b->isDribblingOrSkill();
  bool user = team->isUserControl();
  float now = Now();
  bool pressedLately = _pressActionTime > 0 && now < _pressActionTime + GetPressTime();
  if (defending && !isPressPlayer() && !isBallPlayer() && pressedLately) {
    action.action = action.lastAction;
    OnPress();
  } else if (!user && defending && ballInPlay && isPressPlayer()) {
    OnPress();
    _pressActionTime = now;
    action.lastAction = action.action;
  } else if (user && defending && !b->isHolding() && isPressPlayer()) {
    bool sprint = InputManager::GetKeyHeld(Key::PressSprint);
    bool still = IsZero(InputManager::GetDirection());
    if (sprint || still || now < _userKeyPressTime + kSprintKeyGrace)
      OnPress();
    else
      OnPressUser();
    _pressActionTime = now;
    action.lastAction = action.action;
  } else if (defending && ballInPlay && isStopperPlayer()) {
    OnStopper();
    action.lastAction = PlayerAction::Stopper;
  } else if (attacking && ballInPlay && isHelperPlayer()) {
    OnHelper();
    action.lastAction = PlayerAction::Helper;
  } else if (attacking && ballInPlay && isEscapingPlayer()) {
    OnEscape();
    action.lastAction = PlayerAction::Escape;
  } else if (isBallPlayer()) {
    OnGoBall();
    action.lastAction = PlayerAction::GoBall;
  } else if (isPositioning()) {
    isGoalkeeper() ? OnGkPositioning() : OnPositioning();
    action.lastAction = PlayerAction::Positioning;
  }
}


void Player::OnPress() {
  Ball* b = ball();
  PositionManager* m = pm();
  Goal* own = goal();
  if (!b || !motor || !m || !own) return;
  if (b->isPotentialFree() && isBallPlayer()) {
    OnGoBall();
    return;
  }
  AttackInfo attack = m->GetAttack();
  Player* rival = attack.player;
  Vector3 a = VectorXZ::XZ(attack.point);
  if (!rival) {
    DoLocomotion(Vector3(0), GetPressSpeed(*this), false);
    return;
  }
  float now = Now();
  float dist = VectorXZ::Distance(position(), a);
  float k = GetDifValue(kPressGapAmateur, kPressGapPro);
  bool sprint = isUserControl() && InputManager::GetKeyHeld(Key::PressSprint);
  Vector3 p(0);
  if (team->isSoloPress()) {
    p = attack.direction;
    if (!isDefender() && !isDM() && own->DistanceX(a) >= kSoloFacingDistance) p = GetSoloPressDirection(*rival, a);
  } else if (team->isMultiPress()) {
    p = isPress2Player() ? team->GetRivalPressDirection(*rival) : attack.direction;
    if (isPress2Player()) k *= 2;
  }
  p = VectorXZ::Normalize(p);
  float d = k * GetPressDistance(kPressGapLeast, kPressGapMost);
  float lim = kDribbleLimit * k;
  GameSystem* s = system();
  if (Game::isAttackAndDefend() && s && s->attackingTeam == team && isComputerControl() && !team->isAmateur()) {
    d = std::min(d, kDrillGap);
    lim = kDrillLimit;
  }
  bool close = false;
  float c = 0, centreBackGap = kCentreBackGap;
  if (isComputerControl()) {
    if (team->isPro()) {
      close = attack.level != 3 && attack.level != 4;
      c = close ? kProCloseGap : 0;
    }
    if (rival->dribblingTime > lim) close = true, c = k * kCloseGapScale;
    if (attack.level < 2 || attack.level > 5) close = true, c = k * kCloseGapScale;
    if (rival->isGoalkeeper()) close = true, c = kKeeperCloseGap;
    if (rival->staticDribblingTime > kStillDribble) _pressTime = now + kStillPressTime;
    if (now < _pressTime) close = true, c = kStillCloseGap, centreBackGap = kCentreBackStillGap;
  }
  AreaData* zones = area();
  if (isCB() && d < kCentreBackGap && !(zones && zones->def.InArea(rival->position()))) {
    d = centreBackGap;
    close = false;
  }
  if (sprint) {
    _userKeyPressTime = now;
    close = true;
    c = kSprintCloseGap;
  }
  float u = team->pressCloserActive && close && d > c ? c : d;
  u = std::min(u, dist);
  bool ballSpeed = b->isFree() || (rival->bc && rival->bc->ballMotionActive);
  float speed = ballSpeed ? b->moveSpeedXZ() : rival->motor ? rival->motor->sc.speed() : 0;
  float angle = IsZero(p) ? 0 : VectorXZ::Angle(p, position() - a);
  Vector3 follow = Geom::GetFollowPoint(position(), maxSpeed(), a + p * (2 * angle / 180), p, speed);
  pressTarget = a + p * (u + VectorXZ::Distance(a, follow));
  if (now >= _speedTime + kSpeedSample) {
    _speedTime = now;
    _lastSpeed = speed;
  }
  // A standing attacker would make the stopping distance endless: the bounds take over.
  float sd = std::clamp(kStopSpeedScale / std::max(_lastSpeed, kLeastAttackSpeed), kStopLeast, kStopMost);
  Vector3 to = VectorXZ::XZ(pressTarget - position());
  float r = VectorXZ::Magnitude(to);
  Vector3 dir = r > 1e-5f ? to / r : Vector3(0);
  bool moving = true;
  if (r < kPressArrival) {
    dir = Vector3(0);
    moving = false;
    if (r > kPressCreep) SetPosition(position() + to * std::min(1.0f, kPressCreepRate * Time::deltaTime()));
    if (motor->sc.speed() < kPressStillSpeed && !_turn.active) RotateByPoint(a, kPressTurnSpeed);
  } else if (r < sd) {
    motor->sc.Stopping(r, sd, kPressStopSpeed);
    moving = false;
  }
  DoLocomotion(dir, sprint ? kSprintRate : GetPressSpeed(*rival), moving);
}

void Player::OnStopper() {
  Ball* b = ball();
  if (!b || !team) return;
  GoTo(team->GetStopperPoint(), b->position(), kStopperRate, kStopperStop);
}

void Player::OnHelper() {
  Ball* b = ball();
  PositionManager* m = pm();
  if (!b || !motor || !m) return;
  if (Now() >= action.positioningTime) {
    Vector3 target = GetFollowPoint(action.positioningPoint, m->GetAttackPoint(PlayerAction::Helper), kHelperLeast);
    float rate = m->GetAttackLevel() < kHelperFastZone ? kHelperRate : kHelperFastRate;
    GoTo(target, b->position(), rate, kSupportStop);
    UpdatePositioningTime();
  }
  motor->SetLookPoint(b->position());
}

void Player::OnEscape() {
  Ball* b = ball();
  if (!b || !motor) return;
  if (Now() >= action.positioningTime) {
    GoTo(action.escape.passPoint, b->position(), kEscapeRate, kSupportStop);
    UpdatePositioningTime();
  }
  motor->SetLookPoint(b->position());
}

void Player::OnGoBall() {
  Ball* b = ball();
  if (!b || !motor) return;
  if (Now() < _ballCollisionTime + kTouchFollowTime && bc && bc->isControlling()) {
    motor->sc.accelerationRate = kTouchFollowAcceleration;
    GoTo(position() + direction(), position() + direction(), kTouchFollowRate, 0);
    return;
  }
  if (action.lastAction != PlayerAction::GoBall && locomotion) locomotion->SetSpeed(kGoBallStartSpeed);
  float front = kFrontDistance;
  Pitch* field = pitch();
  if (b->maxHeight() > kHighBall && field) {
    Vector3 landing = field->gameArea.ClampLine(b->positionXZ(), b->fallPoint(), kLandingInset);
    Goal* boxGoal = team && team->isDefending() ? goal() : rivalGoal();
    bool inBox = boxGoal && boxGoal->penaltyArea.InArea(landing);
    if (inBox && team && team->ScanRivalPlayers(landing, kBoxRival, nullptr, nullptr)) front = kBoxFront;
    else if (!inBox && team && team->ScanRivalPlayers(landing, kFieldRival, nullptr, nullptr)) front = kFieldFront;
  }
  Vector3 target(0);
  if (!CheckDepthBall(target)) target = GetBallTakePoint(front);
  motor->sc.accelerationRate = kGoBallAcceleration;
  GoTo(target, target, 1, 0);
  bool keeperInBox = isGoalkeeper() && area() && area()->gkBox2.InArea(position());
  if (keeperInBox || motor->remainingDistance() < kGoBallWatchDistance) motor->SetLookPoint(b->position());
}

bool Player::CheckDepthBall(Vector3& takePoint) const {
  takePoint = Vector3(0);
  Ball* b = ball();
  Pitch* field = pitch();
  if (!b || !field || !team || injury || isGoalkeeper() || team->isDefending()) return false;
  float top = maxSpeed();
  Vector3 move = VectorXZ::XZ(b->GetVelocity());
  Vector3 forward = directions().forward;
  if (b->maxHeight() > kDeepBallHeight || b->moveSpeedXZ() < top || IsZero(move) || IsZero(forward) ||
      VectorXZ::Angle(move, forward) > kDeepBallAngle)
    return false;
  Vector3 point = VectorXZ::XZ(b->GetTakePoint(position(), kDeepBallSpeedShare * top));
  Vector3 from = b->positionXZ();
  Vector3 e = VectorXZ::Normalize(point - from);
  if (IsZero(e)) e = VectorXZ::Normalize(move);
  Vector3 ahead = point + e * kDeepBallAhead;
  if (!field->gameArea.InArea(ahead)) return false;
  Area lane;
  lane.Create(from - e * kDeepBallBehind, ahead, kDeepLaneStart, kDeepLaneEnd);
  if (team->ScanRivalPlayers(lane, nullptr, nullptr)) return false;
  takePoint = point;
  return true;
}

void Player::OnGkPositioning() {
  Ball* b = ball();
  if (!b) return;
  Vector3 point = action.positioningPoint;
  bool nearBall = VectorXZ::Distance(point, b->position()) < kKeeperWatchRange;
  GoTo(point, nearBall ? b->position() : point, 1, kKeeperStop);
}

void Player::OnPositioning() {
  Ball* b = ball();
  PositionManager* m = pm();
  GameSystem* s = system();
  if (!b || !motor || !m || !team) return;
  float now = Now();
  bool afterCorner = s && s->lastEvent && s->lastEvent->action == GameAction::Corner;
  float hold = afterCorner ? kSysPositioningCornerHold : kSysPositioningHold;
  if (action.sysPositioningTime > 0 && now < action.sysPositioningTime + hold) {
    OnPositioningSys(true);
    return;
  }
  Vector3 q = action.positioningPoint;
  if (action.lastAction != PlayerAction::Positioning && motor->moveSpeed() > kSwerveSpeed) {
    Vector3 run = VectorXZ::Normalize(direction());
    Vector3 toTarget = VectorXZ::XZ(q - position());
    if (!IsZero(run) && !IsZero(toTarget) && VectorXZ::Angle(run, toTarget) > kSwerveAngle) {
      _actionEndTime = now + kSwerveTime;
      _actionPoint = position() + run * kSwerveAhead;
    }
  }
  if (now < _actionEndTime) {
    GoTo(_actionPoint, b->position(), kSwerveRate, kPositioningStop);
    return;
  }
  if (now < action.positioningTime) return;
  Vector3 a = m->GetAttackPoint();
  bool defending = team->isDefending();
  float stop = kPositioningStop;
  if ((isDefender() || isDM()) && defending && area() && area()->def.InArea(a)) stop = kTightPositioningStop;
  if (Game::isAttackAndDefend() && s && s->attackingTeam == team && defending && !team->isAmateur() && b->isDribbling()) {
    float toAttack = VectorXZ::Distance(q, a);
    if (toAttack < kDrillNear) q = Geom::MovePoint(q, a, std::min(toAttack, kDrillPull));
  }
  float rate;
  if ((isForward() || isAM()) && !defending && m->GetAttackLevel() > kAttackPositioningZone) {
    rate = kAttackPositioningRate;
  } else {
    // The target on the attack point itself asks for the fastest rate, not for a division by 0.
    float toAttack = std::max(VectorXZ::Distance(q, a), kLeastTargetDistance);
    rate = std::clamp(kPositioningRateDistance / toAttack, kPositioningRateLow, kPositioningRateHigh);
  }
  GoTo(q, b->position(), rate, stop);
  // The run that starts now decides the hurry, not wherever the motor last went.
  if (motor->remainingDistance() > kFarPositioning) motor->SetSpeedRate(std::max(rate, kFarPositioningRate));
  UpdatePositioningTime();
}

void Player::UpdatePositioningTime() {
  const Ref<PlayerData>& record = data();
  float ovr = record ? static_cast<float>(record->ovr) : 0;
  float slot = static_cast<float>(tactics.ovr);
  float base = std::fabs(ovr - slot) >= kMisfitGap ? kMisfitPositioningBase : kPositioningBase;
  PositionManager* m = pm();
  bool attackingMid = (isForward() || (isMidfielder() && !isDM())) && team && team->isAttacking();
  if (base == kPositioningBase && attackingMid && m && m->GetAttackLevel() >= kFinalZone) base = kFinalZonePositioningBase;
  float positioning = record && record->attributes ? static_cast<float>(record->attributes->positioning) : 0;
  // Out of position or without a rating the divisor would be 0: at least 1 keeps the longest pause.
  float divisor = std::max(ovr > 0 ? slot * positioning / ovr : 0.0f, 1.0f);
  float t = std::min(base / divisor, kPositioningLongest);
  action.positioningTime = Now() + RandomX::Range(t / kPositioningShortestDivisor, t);
}
