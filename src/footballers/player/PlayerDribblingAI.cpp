// The computer's dribbler: his judgements of threat, passing pause and speed, the way he
// dribbles, the timed cascade of shot and pass checks, and the release of his kicks.
#include "footballers/player/Player.h"

#include "footballers/BallController.h"
#include "footballers/CharacterLocomotion.h"
#include "footballers/CharacterMotor.h"
#include "footballers/player/PlayerAI.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "foundation/util/RandomX.h"
#include "foundation/util/Utils.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/ball/ShotInfo.h"
#include "match/field/AreaData.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/team/Team.h"
#include "platform/Time.h"

using namespace platform;

namespace {
// Rivals counted as near (m): for a deep pass, a threat, a close threat, the attack pass.
constexpr float kPassRivalNear = 5;
constexpr float kThreatNear = 6;
constexpr float kCloseThreatNear = 3;
// A threat clears the ball when it is higher than this (m) in the keeper's area.
constexpr float kHighBall = 1.4f;
// The attack pass needs a rival in the lane ahead (m long, m wide) high up the pitch.
constexpr float kAttackLaneLength = 6;
constexpr float kAttackLaneWidth = 3;
// His dribbling target in attack-and-defend: renewed when older (s) or nearer (m), drawn within
// the angle (degrees) between the distances (m) from his own goal.
constexpr float kTargetLife = 3;
constexpr float kTargetReached = 2;
constexpr float kTargetAngle = 30;
constexpr float kTargetNearest = 30;
constexpr float kTargetFarthest = 35;
// Turning back: a held way lasts its time (s); a way this far (degrees) off the last one is held
// by the time of his band once the last hold is this old (s), when the point this far ahead (m)
// is on the pitch.
constexpr float kHoldAngle = 65;
constexpr float kHoldGap = 0.5f;
constexpr float kHoldAhead = 5;
// The computer dribbler is kept this far (m) inside the pitch's box.
constexpr float kPitchInset = 0.4f;
// The user's automatic dribbler waits this long (s) after taking the ball before he kicks.
constexpr float kAutoKickWait = 1;
// The checks' periods (s).
constexpr float kShotCheckPeriod = 0.25f;
constexpr float kLongPassPeriod = 1;
// A first-time goal pass is shot within this angle (degrees) of his facing.
constexpr float kGoalPassShotAngle = 120;
// A threat cleared forward: within this angle (degrees) of the forward way, else inside gkBox2
// turned this far off the back way; the clearance's distance and scatter (m).
constexpr float kClearFacingAngle = 120;
constexpr float kClearTurn = 115;
constexpr float kClearDistance = 28;
constexpr float kClearRadius = 6;
// The passes' scans: their angle (degrees), the nearest receiver (m) and the farthest for a
// threat, an attack pass and a normal pass.
constexpr float kPassScanAngle = 75;
constexpr float kPassNearest = 5;
constexpr float kThreatPassFarthest = 20;
constexpr float kAttackPassFarthest = 30;
constexpr float kNormalPassFarthest = 40;
// A long pass farther than this (m) from the rival goal line, with this chance (percent).
constexpr float kLongPassDistance = 45;
constexpr int kLongPassChance = 50;
// Inside dribbling1 he passes only with a rival in the lane ahead (m long, m wide).
constexpr float kDribbleLaneLength = 5;
constexpr float kDribbleLaneWidth = 2.5f;
// A keeper without a pass clears long (m, scatter m), shorter in attack-and-defend.
constexpr float kGkClearDistance = 50;
constexpr float kGkClearRadius = 15;
constexpr float kGkClearDistanceAD = 25;
constexpr float kGkClearRadiusAD = 10;
// A keeper lobs a kick over a rival in its lane (m wide at the start and at the end).
constexpr float kGkLobLaneStart = 4;
constexpr float kGkLobLaneEnd = 8;
// A pass inside the target area needs a rival in the lane to the goal (m wide at the start and
// at the goal).
constexpr float kGoalLaneStart = 1;
constexpr float kGoalLaneEnd = 4;
// Far shots need a ball lower than this (m).
constexpr float kFarShotHeight = 1;
constexpr int kFarShotChance = 50;
constexpr int kShotForceChance = 70;
// The dribbling speed: a rival this near (m) counts, a sprint drops to a run with a rival in the
// lane ahead (m long, m wide).
constexpr float kSpeedRivalNear = 4;
constexpr float kSprintLaneLength = 6;
constexpr float kSprintLaneWidth = 4;
// A built-in kick leaves the foot this long (s) after it is wound up; a short one is shorter
// than this (m); the kicker's body lets the ball through this long (s).
constexpr float kKickDelay = 0.13f;
constexpr float kShortKick = 24;
constexpr float kKickOffTime = 0.2f;

float Now() { return static_cast<float>(Time::time()); }
bool IsZero(Vector3 v) { return VectorXZ::Magnitude(v) < 1e-5f; }
}  // namespace

// ---- the computer's judgements ----

bool Player::RivalWithin(float radius) const { return team && team->ScanRivalPlayers(position(), radius, nullptr, nullptr); }

bool Player::RivalInLane(Vector3 start, Vector3 dir, float length, float width) const {
  if (!team || IsZero(dir)) return false;
  return team->ScanRivalPlayers(Area().CreateByDir(start, VectorXZ::Normalize(dir), length, width), nullptr, nullptr);
}

float Player::GetPassingTime(bool isFirst) const {
  float now = Now();
  Goal* own = goal();
  if (isGoalkeeper()) return now + GetDifValue(0.6f, 0.3f);
  if (own && InArea(own->penaltyArea)) return now + GetDifValue(0.8f, 0.5f);
  if (GetAreaLevel() <= 2 && RivalWithin(kPassRivalNear)) return now + GetDifValue(1.0f, 0.5f);
  return now + (isFirst ? RandomX::Range(1.5f, 3.5f) : 1.0f);
}

int Player::GetMenaceId() const {
  Goal* own = goal();
  Ball* b = ball();
  AreaData* zones = area();
  bool highInGk = zones && b && InArea(zones->gk) && b->height() > kHighBall;
  if (RivalWithin(kThreatNear) && ((own && InArea(own->penaltyArea)) || highInGk)) return 1;
  if (!RivalWithin(kCloseThreatNear)) return 0;
  int p = GetDifValue(30, 40);
  int level = GetAreaLevel();
  if (level <= 2) return Utils::RandomPercent(static_cast<float>(p)) ? (Utils::RandomTrue() ? 1 : 2) : 0;
  if (level == 3) return Utils::RandomPercent(static_cast<float>(p)) ? 2 : 0;
  if (level == 4) return Utils::RandomPercent(static_cast<float>(p - 5)) ? 2 : 0;
  return 0;
}

bool Player::GetAttackPassState() const {
  int level = GetAreaLevel();
  if (level > 4 && !RivalInLane(position(), GetAttackDirection(), kAttackLaneLength, kAttackLaneWidth)) return false;
  int chance = (RivalWithin(kCloseThreatNear) ? 30 : 20) - GetDifValue(10, 0);
  return level >= 3 && level <= 5 && Utils::RandomPercent(static_cast<float>(chance));
}

void Player::SelectDribblingTarget() {
  _lastDribblingTargetTime = Now();
  Goal* own = goal();
  if (!own) return;
  _dribblingTarget = Geom::RandomPoint(own->position, own->direction, kTargetAngle, kTargetNearest, kTargetFarthest);
}

float Player::GetDribblingSpeedRate(int frontAngle) const {
  if (!motor) return 0;
  int level = GetAreaLevel();
  Vector3 attack = GetAttackDirection();
  float fa = static_cast<float>(frontAngle);
  bool ahead = Geom::VectorAngle(attack, _targetAIdirection) < fa;
  bool near = RivalWithin(kSpeedRivalNear);
  bool pro = team && !team->isAmateur();
  AreaData* zones = area();
  float jog = motor->jogSpeedRate, run = motor->runSpeedRate, sprint = motor->sprintSpeedRate;
  float rate;
  if (pro && zones && InArea(zones->target))
    rate = run;
  else if (ahead && ((isMidfielder() && !isDM() && level > 3) || ((isAM() || isForward()) && level > 2)))
    rate = sprint;
  else if (level <= 2)
    rate = jog;
  else if (level == 3)
    rate = near ? run : jog;
  else if (level == 4)
    rate = ahead || near ? run : jog;
  else
    rate = ahead ? sprint : run;
  Vector3 lane = level >= 5 ? _targetAIdirection : attack;
  if (pro && rate == sprint && RivalInLane(position(), lane, kSprintLaneLength, kSprintLaneWidth)) rate = run;
  return rate * GetDifValue(0.9f, 1.0f);
}


void Player::OnDribblingAI(bool motion) {
  if (!motor || !team) return;
  if (!team->dribblingActive) {
    DoLocomotion(Vector3(0), 0, false);
    return;
  }
  int fa = GetDifValue(70, 90);
  float now = Now();
  bool turning = locomotion && locomotion->IsTurning();
  if (motion && now > _timeDribbling && !turning) ChooseDribblingDirection(fa);
  if (motion) DoLocomotion(OnBallMotion(_targetAIdirection), GetDribblingSpeedRate(fa), true);
  if (isActioning()) return;
  Pitch* p = pitch();
  if (p && p->gameArea.InArea(position())) SetPosition(p->gameArea.Clamp(position(), -kPitchInset));
  if (turning || !team->shotingActive || (bc && !bc->IsBallActionPossible())) return;
  Goal* own = goal();
  Goal* rival = rivalGoal();
  bool inBoxes = (own && InArea(own->penaltyArea)) || (rival && InArea(rival->penaltyArea));
  if (team->isUserTeam() && isAutoControl() && !_isAttackPass && bc && now < bc->controlTime + kAutoKickWait &&
      !inBoxes)
    return;
  std::shared_ptr<KickData> kick = ChooseKick();
  if (!kick) return;
  if (isGoalkeeper() && !kick->isLob && team->ScanRivalPlayers(kick->GetShotArea(kGkLobLaneStart, kGkLobLaneEnd), nullptr, nullptr))
    kick->isLob = true;
  ShotByAI(kick);
}

void Player::ChooseDribblingDirection(int frontAngle) {
  float now = Now();
  GameSystem* s = system();
  Vector3 g = GetAttackDirection();
  if (Game::isAttackAndDefend() && s && s->defendingTeam() == team) {
    if (now > _lastDribblingTargetTime + kTargetLife || DistanceXZ(_dribblingTarget) < kTargetReached)
      SelectDribblingTarget();
    g = VectorXZ::Normalize(_dribblingTarget - position());
  }
  int level = GetAreaLevel();
  if (now < _backDrbTime) {
    g = _targetBackdirection;
  } else if (now > _backDrbTime + kHoldGap && Geom::VectorAngle(g, _targetAIdirection) > kHoldAngle) {
    Goal* own = goal();
    AreaData* zones = area();
    bool kept = (own && InArea(own->penaltyArea)) || (zones && InAreas(zones->target, zones->borderL, &zones->borderR));
    Pitch* p = pitch();
    if (!kept) {
      _targetBackdirection = _targetAIdirection;
      if (p && p->gameArea.InArea(position() + _targetAIdirection * kHoldAhead)) {
        g = _targetBackdirection;
        _backDrbTime = now + (level <= 2 ? 0.5f : level <= 4 ? 0.4f : 0.3f);
      }
    }
  }
  if (ai) {
    float length = 0, width = 0;
    _targetAIdirection = ai->GetDribblingDirection(g, _targetAIdirection, frontAngle, _area1, length, width);
  } else {
    _targetAIdirection = g;
  }
  if (IsZero(_targetAIdirection)) _targetAIdirection = IsZero(g) ? direction() : g;
  bool onLine = Geom::VectorAngle(_targetAIdirection, g) <= static_cast<float>(frontAngle);
  _timeDribbling = now + (onLine       ? GetDifValue(0.6f, 0.1f)
                          : level <= 2 ? GetDifValue(0.5f, 0.2f)
                                       : GetDifValue(0.8f, 0.3f));
}

// The cascade: the first check that yields a kick ends it. A check whose time has come sets its
// next time whether or not it yields.
std::shared_ptr<KickData> Player::ChooseKick() {
  if (!ai) return nullptr;
  if (_isGoalPass) {
    _isGoalPass = false;
    if (auto k = ai->GetGoalShotData(direction(), kGoalPassShotAngle)) return k;
  }
  if (auto k = ChooseShot()) return k;
  if (auto k = ChooseThreatKick()) return k;
  return ChoosePass();
}

std::shared_ptr<KickData> Player::ChooseShot() {
  float now = Now();
  Ball* b = ball();
  AreaData* zones = area();
  Goal* rival = rivalGoal();
  if (now > _timeShoting1) {
    _timeShoting1 = now + kShotCheckPeriod;
    bool inBox = rival && InArea(rival->penaltyArea);
    auto k = inBox ? ai->GetGoalShotOrPassData(0, 0) : ai->GetGoalShotOrPassData(kShotForceChance, 1);
    if (k && (k->isShot() || !(zones && InArea(zones->target)))) return k;
    if (k) {
      Area lane = Area().Create(frontPoint(), ai->GetBestGoalTarget(), kGoalLaneStart, kGoalLaneEnd);
      Player* keeper = rivalGoalkeeper();
      const Player* exempt = keeper && keeper->isGkActioning() ? keeper : nullptr;
      if (team && team->ScanRivalPlayers(lane, exempt, nullptr)) return k;
    }
  }
  bool low = b && b->height() < kFarShotHeight && zones && !InArea(zones->shot1);
  if (now > _timeShoting2) {
    _timeShoting2 = now + kShotCheckPeriod;
    if (low && InArea(zones->shot2))
      if (auto k = ai->GetFarGoalShotData1(kFarShotChance)) return k;
  }
  if (now > _timeShoting3) {
    _timeShoting3 = now + kShotCheckPeriod;
    if (low && InArea(zones->shot3))
      if (auto k = ai->GetFarGoalShotData2()) return k;
  }
  return nullptr;
}

std::shared_ptr<KickData> Player::ChooseThreatKick() {
  if (_menaceId == 1) {
    _menaceId = 0;
    Ball* b = ball();
    GoalDirections dirs = directions();
    AreaData* zones = area();
    Vector3 clear{0};
    if ((b && b->height() > kHighBall) || Geom::VectorAngle(direction(), dirs.forward) <= kClearFacingAngle) {
      clear = dirs.forward;
    } else if (zones && InArea(zones->gkBox2)) {
      Vector3 plus = Geom::RotateDirection(dirs.back, kClearTurn);
      Vector3 minus = Geom::RotateDirection(dirs.back, -kClearTurn);
      clear = Geom::VectorAngle(direction(), plus) < Geom::VectorAngle(direction(), minus) ? plus : minus;
    }
    if (!IsZero(clear)) return ai->GetFwdShotData(clear, kClearDistance, kClearRadius);
    _menaceId = 2;
  }
  if (_menaceId == 2) {
    _menaceId = 0;
    if (auto k = ai->GetPassData(direction(), kPassScanAngle, kPassNearest, kThreatPassFarthest, true)) return k;
  }
  if (_isAttackPass) {
    _isAttackPass = false;
    if (auto k = ai->GetAttackPasData(direction(), kPassScanAngle, kPassNearest, kAttackPassFarthest)) return k;
  }
  return nullptr;
}

std::shared_ptr<KickData> Player::ChoosePass() {
  float now = Now();
  AreaData* zones = area();
  if (now > _timeEscPassing) {
    _timeEscPassing = now + kShotCheckPeriod;
    if (auto k = ai->GetEscapePassData()) return k;
  }
  if (now > _timeCrossPassing) {
    _timeCrossPassing = now + kShotCheckPeriod;
    std::shared_ptr<KickData> k;
    if (zones && InAreas(zones->cross1L, zones->cross1R)) k = ai->GetCrossAPassData();
    if (!k && zones && InAreas(zones->cross2L, zones->cross2R)) k = ai->GetCrossBPassData();
    if (k) return k;
  }
  if (now > _timeLongPassing) {
    _timeLongPassing = now + kLongPassPeriod;
    if (GetAttackDistance() > kLongPassDistance)
      if (auto k = ai->GetLongPassData(kLongPassChance)) return k;
  }
  if (now <= _timeNormalPassing) return nullptr;
  _timeNormalPassing = GetPassingTime(false);
  bool keepGoing = zones && (InArea(zones->target) ||
                             (InArea(zones->dribbling1) &&
                              !RivalInLane(position(), GetAttackDirection(), kDribbleLaneLength, kDribbleLaneWidth)));
  std::shared_ptr<KickData> k =
      keepGoing ? nullptr : ai->GetPassData(direction(), kPassScanAngle, kPassNearest, kNormalPassFarthest, false);
  if (!k && isGoalkeeper()) {
    bool ad = Game::isAttackAndDefend();
    k = ai->GetFwdShotData(directions().forward, ad ? kGkClearDistanceAD : kGkClearDistance,
                           ad ? kGkClearRadiusAD : kGkClearRadius);
  }
  return k;
}

// ---- built-in kicks ----

void Player::ShotByAI(std::shared_ptr<KickData> data) {
  if (!data) return;
  _isFastShot = false;
  _keys.isCurveShot = true;
  _shotStrength = 0;
  _shot = std::move(data);
  _isUserShot = false;
  _shotTime = Now();
  _isHandShot = isHolding();
  _shotLimb = _isHandShot ? Limb::Hand : Limb::Foot;
  Ball* b = ball();
  bool isShort = !_shot->isLob && _shot->shotDistance() < kShortKick;
  if (_shot->isGoalShot() && ai)
    ai->GetGoalShotParams(*_shot, _shotSpeed, _shotAngle);
  else
    PlayerAI::GetNormalShotParams(*_shot, isShort, _shotSpeed, _shotAngle);
  if (bc && bc->ballMotionActive) bc->EndBallMotion();
  if (bc && !_isHandShot) bc->SelectFoot(_shot->shotTarget());
  _shotActive = true;
  if (b) b->SetShoting();
  Game::StartDelayed(*this, [this] { ReleaseBuiltInKick(); }, kKickDelay);
}

// The ball leaves his foot or hands; a kick whose ball he lost meanwhile is dropped.
void Player::ReleaseBuiltInKick() {
  _shotActive = false;
  _isMoveBody = false;
  Ball* b = ball();
  if (!b || !_shot || !b->IsOwner(this)) return;
  CollisionDisabled(kKickOffTime);
  Limb limb = _shotLimb == Limb::Hand && _shot->isShot() ? Limb::Foot : _shotLimb;
  if (_shot->isPass())
    b->StartPass(*_shot, _shotSpeed, _shotAngle, limb);
  else
    b->StartShot(*_shot, _shotSpeed, _shotAngle, limb);
  GameSystem* s = system();
  if (s && s->isGameContinue()) tracer.Start(*_shot);
}
