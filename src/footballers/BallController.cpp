#include "footballers/BallController.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "footballers/AnimLayer.h"
#include "footballers/AnimParam.h"
#include "footballers/CharacterLocomotion.h"
#include "footballers/CharacterMotor.h"
#include "footballers/player/GkController.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "foundation/util/Destroyer.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/team/Team.h"
#include "platform/Animator.h"
#include "platform/Assert.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/HumanBone.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Rigidbody.h"
#include "platform/SceneObject.h"
#include "platform/SphereCollider.h"
#include "platform/Time.h"
#include "platform/Transform.h"

using platform::Quaternion;
using platform::Transform;
using platform::Vector3;

namespace {

constexpr Vector3 kForward{0, 0, 1};
// A model without its markers gets them where the standard body has them.
constexpr Vector3 kShotPoint{0, 0.11f, 0.3f};
constexpr Vector3 kBallPoint{0, 0.11f, 0.35f};
constexpr Vector3 kDribblingPoint{0, 0.11f, 0.5f};
// The standard body's reach bands, foot to hand, for a model without reach markers.
constexpr std::array<float, 5> kReachTops{0.45f, 0.8f, 1.42f, 1.95f, 2.35f};
constexpr std::array<const char*, 5> kLimbNames{"Foot", "Knee", "Chest", "Head", "Hand"};
constexpr std::array<const char*, 6> kFootPointNames{"LFPoint1", "LFPoint2", "LFPoint3",
                                                     "RFPoint1", "RFPoint2", "RFPoint3"};
// The reach bands' ids, in Limb order.
constexpr int kFootReach = static_cast<int>(Limb::Foot);
constexpr int kKneeReach = static_cast<int>(Limb::Knee);
constexpr int kChestReach = static_cast<int>(Limb::Chest);
constexpr int kHeadReach = static_cast<int>(Limb::Head);
constexpr int kHandReach = static_cast<int>(Limb::Hand);
// A ball within this height (m) above the foot reach is a low one: no first touch of the body
// when it comes without a predicted path, and a keeper takes it in his lower hand.
constexpr float kLowBallMargin = 0.2f;

// Taking the ball: one taken higher than this (m) bounces at his feet with this power.
constexpr float kBounceTakeHeight = 0.3f;
constexpr float kBounceTakePower = 20;
// A held ball: during a keeper's save it moves to his hand this fast (m/s); while play goes on a
// keeper's stays this far (m) inside the pitch's bounding box; in the top-down view it is held
// this high (m) over the dribbling marker.
constexpr float kHandCarrySpeed = 12;
constexpr float kHeldBallInset = 0.05f;
constexpr float kFlatHandHeight = 1;
// A foot kick winds up a ball lower than this (m) in the dribbling model; any other kick holds
// the ball at the ball marker once that marker is higher than this.
constexpr float kWindUpBallHeight = 0.4f;
// The ball's visual bounce steps on while the ball is within this (m) above its radius.
constexpr float kBounceStepMargin = 0.015f;

// The dribbling model; distances in m, speeds in m/s, accelerations in m/s², angles in degrees,
// times in s. A wound-up kick draws in a ball farther than the reach at the pull.
constexpr float kWindUpReach = 1;
constexpr float kWindUpPull = 5;
// A turn begins no sooner than the gap after the last one ended and draws the ball in at its
// pull; near the feet (within the margin beyond the rest distance) it ends once the move is
// within the end angle of the body, or becomes a push when he runs faster than the push speed
// and no skill move started within the skill wait.
constexpr float kTurnGap = 0.2f;
constexpr float kTurnPull = 3.5f;
constexpr float kTurnTouchMargin = 0.3f;
constexpr float kTurnEndAngle = 90;
constexpr float kTurnPushSpeed = 1;
constexpr float kTurnPushSkillWait = 1;
// A ball travelling ahead slows at the brake, harder when he is asked to go more than the
// off-line angle away from his facing, and comes back past the rest distance plus the gap.
constexpr float kOffLineAngle = 30;
constexpr float kAheadBrake = 7;
constexpr float kAheadBrakeOffLine = 8;
constexpr float kAheadMaxGap = 1.5f;
// A ball coming back accelerates at the pull; his touch sends it ahead at his move speed (at
// least the touch speed) times a rate: off line, sprinting or running.
constexpr float kBackPull = 8;
constexpr float kTouchMinSpeed = 3;
constexpr float kTouchRateOffLine = 1.6f;
constexpr float kTouchRateSprint = 2.6f;
constexpr float kTouchRateRun = 2.2f;
// Faster than the push speed, a touch of a low ball is a push, unless a turn of more than the
// sharp angle began within the sharp-turn window.
constexpr float kTouchPushSpeed = 3;
constexpr float kSharpTurnWindow = 1;
constexpr float kSharpTurnAngle = 90;
// Placement: for the grace after a push the ball may stay nearer than the rest distance while he
// moves, never nearer than the least gap; it swings round to his facing at the follow rate, or
// the slower one until the settle time after a push.
constexpr float kPushGrace = 0.2f;
constexpr float kLeastGap = 0.01f;
constexpr float kFollowRate = 10;
constexpr float kFollowRateAfterPush = 5;
constexpr float kPushSettleTime = 0.4f;
// A carried ball spins by its way times this.
constexpr float kCarrySpin = 5;

// A ball action needs a ball below the knee reach within the front reach (m) of the dribbling
// marker, or one below the head reach within the body reach of him.
constexpr float kActionFrontReach = 0.8f;
constexpr float kActionBodyReach = 0.6f;

// Pushes: the speed bonus (m/s) by the turn angle below each bound (degrees), and beyond the
// last; no push slower than the least speed, no turn push slower than its own; a push counts
// as spent below its start speed less the drop (m/s), never below the floor; it aims at a point
// this far (m) along its way.
constexpr std::array<std::pair<float, float>, 5> kTurnBonuses{{{20, 2.6f}, {40, 2}, {60, 1.8f}, {80, 1.6f}, {100, 1}}};
constexpr float kWideTurnBonus = 0.8f;
constexpr float kLeastPushSpeed = 4;
constexpr float kLeastTurnPushSpeed = 5.5f;
constexpr float kSpentPushDrop = 3;
constexpr float kSpentPushFloor = 1;
constexpr float kPushAim = 5;
// The push after a first touch: no slower than its least speed; its speed rate and elevation
// (degrees) for a ball below the foot reach, below the knee reach and higher.
constexpr float kLeastControlPushSpeed = 4.5f;
constexpr float kControlPushFootRate = 0.95f;
constexpr float kControlPushKneeRate = 0.9f;
constexpr float kControlPushKneeAngle = -8;
constexpr float kControlPushHighRate = 0.85f;
constexpr float kControlPushHighAngle = -10;

// First touch: the predicted crossing must lie below the head reach plus the margin and above
// the lowest height (m), with him in the ball's lane (timing s, width m); without a crossing the
// ball must be within the reach (m) and no skill move started within the wait (s).
constexpr float kControlHeadMargin = 0.3f;
constexpr float kControlLowest = -1;
constexpr float kControlLaneTiming = 0.2f;
constexpr float kControlLaneWidth = 1.4f;
constexpr float kControlReach = 1;
constexpr float kControlSkillWait = 2;
// A foot touch lasts this long (s); a body touch as long, or up to the longest while its
// animation layer plays.
constexpr float kFootControlTime = 0.5f;
constexpr float kBodyControlTime = 0.5f;
constexpr float kBodyControlLongest = 2.5f;
// A keeper takes a ball in his hands within this view angle (degrees) and distance (m).
constexpr float kHandTakeAngle = 90;
constexpr float kHandTakeReach = 1;

Transform* FindDeep(Transform& root, std::string_view name) {
  for (int i = 0; i < root.childCount(); ++i) {
    Transform* c = root.GetChild(i);
    if (c->object().name() == name) return c;
    if (Transform* t = FindDeep(*c, name)) return t;
  }
  return nullptr;
}

void DestroyMarkerMesh(Transform* t) {
  if (t) Destroyer::DestroyMesh(std::vector<platform::SceneObject*>{&t->object()});
}

}  // namespace

// ---- set-up ----

void BallController::Read(const platform::ContentReader& r) {
  const platform::Json* list = r.List("reachDatas");
  if (!list) return;
  reachDatas.clear();
  for (const auto& item : *list) {
    if (!item.is_object()) continue;
    platform::ContentReader entry = r.Entry(item);
    ReachData d;
    d.id = static_cast<int>(reachDatas.size());
    int limb = d.id;
    entry.Get("limb", limb);
    d.limb = static_cast<Limb>(std::clamp(limb, 0, 4));
    auto marker = [&](const char* key) -> Transform* {
      platform::SceneObject* o = entry.Object(key);
      return o ? &o->transform() : nullptr;
    };
    d.minPoint = marker("minPoint");
    d.maxPoint = marker("maxPoint");
    reachDatas.push_back(d);
  }
}

void BallController::OnCreate() {
  player = GetComponent<Player>();
  animator = GetComponent<platform::Animator>();
  motor = GetComponent<CharacterMotor>();
  SetupPoints();
  // Until the customised body is measured the bands are those of the model as built.
  if (reachDatas.empty()) {
    for (int i = 0; i < static_cast<int>(kReachTops.size()); ++i) {
      ReachData d;
      d.id = i;
      d.limb = static_cast<Limb>(i);
      d.minPoint = FindDeep(transform(), std::string("reach") + kLimbNames[i] + "Min");
      d.maxPoint = FindDeep(transform(), std::string("reach") + kLimbNames[i] + "Max");
      d.minHeight = i == 0 ? 0 : kReachTops[i - 1];
      d.maxHeight = kReachTops[i];
      reachDatas.push_back(d);
    }
  }
  for (ReachData& d : reachDatas) {
    if (d.minPoint) d.minHeight = d.minPoint->position().y;
    if (d.maxPoint) d.maxHeight = d.maxPoint->position().y;
  }
}

void BallController::SetupPoints() {
  auto marker = [this](const char* name, Vector3 fallback) {
    Transform* t = FindDeep(transform(), name);
    if (!t && platform::Engine::current) {
      platform::SceneObject& o = platform::Engine::current->CreateObject(name, &transform());
      o.transform().SetLocalPosition(fallback);
      t = &o.transform();
    }
    DestroyMarkerMesh(t);
    return t;
  };
  shotPoint = marker("shotPoint", kShotPoint);
  ballPoint = marker("ballPoint", kBallPoint);
  dribblingPoint = marker("dribblingPoint", kDribblingPoint);
  footPoints.clear();
  Transform* feet[] = {player ? player->GetBone(platform::HumanBone::LeftFoot) : nullptr,
                       player ? player->GetBone(platform::HumanBone::RightFoot) : nullptr};
  for (int i = 0; i < kFootPointCount; ++i) {
    Transform* foot = feet[i / 3];
    Transform* t = foot ? FindDeep(*foot, kFootPointNames[i]) : nullptr;
    if (!t) continue;
    DestroyMarkerMesh(t);
    footPoints.push_back(t);
  }
}

void BallController::SetupReachData() {
  for (ReachData& d : reachDatas) {
    for (Transform** point : {&d.minPoint, &d.maxPoint}) {
      if (!*point) continue;
      (point == &d.minPoint ? d.minHeight : d.maxHeight) = (*point)->position().y;
      if (platform::Engine::current) platform::Engine::current->Destroy((*point)->object());
      *point = nullptr;
    }
  }
}

// ---- shortcuts ----

Ball* BallController::ball() const { return Game::ball.get(); }

float BallController::Now() const { return static_cast<float>(platform::Time::time()); }

float BallController::RestDistance() const {
  if (!player || !dribblingPoint) return kDribblingPoint.z;
  return VectorXZ::Distance(player->position(), dribblingPoint->position());
}

bool BallController::TouchesFoot() const { return CheckBallTouched(footPoints); }

// ---- reach ----

const ReachData* BallController::GetReachData(int reachId) const {
  if (reachId < 0 || reachId >= static_cast<int>(reachDatas.size())) return nullptr;
  return &reachDatas[reachId];
}

float BallController::GetMaxReachHeight(int reachId) const {
  const ReachData* d = GetReachData(reachId);
  return d ? d->maxHeight : 0;
}

bool BallController::LessMaxReachHeight(float height, int reachId) const {
  return height < GetMaxReachHeight(reachId);
}

bool BallController::InReachHeight(float height, int reachId) const {
  const ReachData* d = GetReachData(reachId);
  return d && d->InReach(height);
}

// ---- possession ----

void BallController::TakeBall(BallState state) {
  Ball* b = ball();
  GameSystem* system = Game::system.get();
  controlTime = Now();
  ballMotionActive = false;
  isStatic = system && system->isGameStop();
  if (animator && animator->HasParameter(AnimParam::TurnDir)) animator->SetInteger(AnimParam::TurnDir, 0);
  if (player) player->holdingTime = player->dribblingTime = player->staticDribblingTime = player->sprintTime = 0;
  if (!b) return;
  b->SetOwner(player);
  b->SetState(state);
  b->HidePointer();
  b->autoSimulate = false;
  if (b->collider) b->collider->SetIsTrigger(false);
  bool kinematic = isStatic || state == BallState::Holding;
  if (b->rigidbody) b->Stop(kinematic);
  ResetParams();
  UpdateParams();
  if (kinematic) b->OnDribbling(Vector3(0));
  else UpdateBallVelocity();
  if (state == BallState::Dribbling) {
    if (b->height() > kBounceTakeHeight) b->ApplyBounce(kBounceTakePower);
    else b->CancelBounce();
  } else if (state == BallState::Holding) {
    SelectHand();
  }
}

void BallController::ResetParams() {
  _dribble = DribbleState::ComingBack;
  _speedXZ = _speedY = _distance = 0;
  _turnEndTime = _turnStartAngle = 0;
  _skillHitStarted = false;
}

void BallController::UpdateParams() {
  Ball* b = ball();
  if (!b || !player) return;
  _distance = VectorXZ::Distance(player->position(), b->position());
  Vector3 d = player->ballDirection();
  if (VectorXZ::Magnitude(d) > 1e-5f) _ballRotation = platform::Rotations::LookRotation(VectorXZ::Normalize(d));
}

// ---- frame ----

void BallController::Loop() {
  Ball* b = ball();
  if (!b || !player) return;
  bool dribbling = player->isDribbling();
  bool shotActive = player->shotActive();
  if (_skillHitStarted) {
    _skillHitStarted = false;
    if (ballPoint) b->SetPosition(ballPoint->position());
  } else if (dribbling && player->isSkill()) {
    if (ballPoint) b->SetPosition(ballPoint->position());
    UpdateParams();
  } else if (player->isHolding()) {
    if (player->isGkActioning() && activeHand) MoveBall(activeHand->position(), kHandCarrySpeed);
    else b->SetPosition(GetHandPosition());
    GameSystem* system = Game::system.get();
    Pitch* pitch = Game::pitch.get();
    if (player->isGoalkeeper() && system && system->isGameContinue() && pitch) {
      Vector3 p = b->position();
      Vector3 c = pitch->gameArea.Clamp(p, -kHeldBallInset);
      b->SetPosition({c.x, p.y, c.z});
    }
    if (b->height() < b->radius) b->SetHeight(b->radius);
  } else if (shotActive) {
    Limb limb = player->shotLimb();
    if (limb == Limb::Hand) b->SetPosition(GetHandPosition());
    else if (limb == Limb::Foot && b->height() < kWindUpBallHeight) DribbleBall();
    else if (BallPointIsReady(kWindUpBallHeight)) b->SetPosition(GetBallPosition(limb));
    else UpdateBallTransforms();
    if (b->height() < b->radius) b->SetHeight(b->radius);
  } else if (dribbling) {
    DribbleBall();
  }
  if (isStatic || ballMotionActive || !(dribbling || shotActive)) return;
  UpdateBallVelocity();
  bool bouncing = b->isBounceActive() && b->height() < b->radius + kBounceStepMargin;
  if (!player->isSkill() && !shotActive && bouncing) b->OnBounce();
}

// ---- dribbling model ----

void BallController::DribbleBall() {
  Ball* b = ball();
  if (isStatic || !b || !player || !motor) return;
  if (ballMotionActive) {
    UpdateParams();
    return;
  }
  float dt = platform::Time::deltaTime();
  float now = Now();
  float rest = RestDistance();
  const SpeedController& sc = motor->sc;
  Vector3 body = player->direction();
  float bAngle = VectorXZ::Angle(sc.direction, body);
  float dAngle = VectorXZ::Angle(sc.targetDirection, body);
  bool turning = player->locomotion && player->locomotion->IsTurning();
  float moveSpeed = motor->moveSpeed();
  bool moves = moveSpeed > 0 && !sc.isStopping();
  // A kick being wound up holds the model in its state and draws a ball that got away back in.
  if (player->shotActive()) {
    if (VectorXZ::Distance(player->position(), b->position()) > kWindUpReach) {
      _distance -= _speedXZ * dt;
      _speedXZ += kWindUpPull * dt;
    }
    FinishPlacement(false);
    return;
  }
  // Out of a turn, the next one waits a moment after the last ended.
  bool turnBegins = turning && now > _turnEndTime + kTurnGap;
  bool startPush = false;
  switch (_dribble) {
    case DribbleState::Turning:
      _distance -= _speedXZ * dt;
      _speedXZ += kTurnPull * dt;
      if (!turning) {
        if (bAngle < kTurnEndAngle) EndTurn(now);
      } else if (_distance < rest + kTurnTouchMargin || TouchesFoot()) {
        bool push = _turnStartAngle > motor->turnFwdAngle && _turnStartAngle < motor->turnBackAngle &&
                    moveSpeed > kTurnPushSpeed && !player->IsSkill(kTurnPushSkillWait) &&
                    LessMaxReachHeight(b->height(), kFootReach);
        if (push || bAngle < kTurnEndAngle) EndTurn(now);
        startPush = push;
      }
      break;
    case DribbleState::TravellingAhead:
      if (turnBegins) {
        BeginTurn(bAngle);
        break;
      }
      _distance += _speedXZ * dt;
      _speedXZ -= (dAngle > kOffLineAngle ? kAheadBrakeOffLine : kAheadBrake) * dt;
      if (!moves || _distance > rest + kAheadMaxGap || _speedXZ < 0) {
        _dribble = DribbleState::ComingBack;
        if (_speedXZ < 0) _speedXZ = 0;
      }
      break;
    case DribbleState::ComingBack:
      if (turnBegins) {
        BeginTurn(bAngle);
        break;
      }
      _distance -= _speedXZ * dt;
      _speedXZ += kBackPull * dt;
      if (moves && (_distance < rest + b->radius || TouchesFoot())) {
        // He touches the ball: it travels ahead, or a low ball he runs on with becomes a push.
        float k = dAngle > kOffLineAngle ? kTouchRateOffLine
                                         : (sc.speedRate >= motor->sprintSpeedRate ? kTouchRateSprint : kTouchRateRun);
        _speedXZ = std::max(moveSpeed, kTouchMinSpeed) * k / std::max(sc.maxSpeed, 0.01f);
        bool push = bAngle < motor->turnBackAngle && !player->IsTurning(kSharpTurnWindow, kSharpTurnAngle) &&
                    moveSpeed > kTouchPushSpeed && LessMaxReachHeight(b->height(), kFootReach);
        if (push) {
          _turnStartAngle = bAngle;
          startPush = true;
        } else {
          _dribble = DribbleState::TravellingAhead;
        }
      }
      break;
  }
  FinishPlacement(startPush);
}

void BallController::BeginTurn(float angle) {
  DEBUG_ASSERT(_dribble != DribbleState::Turning, "a turn begins only from a dribble that is not turning already");
  _dribble = DribbleState::Turning;
  _turnStartAngle = angle;
}

void BallController::EndTurn(float now) {
  DEBUG_ASSERT(_dribble == DribbleState::Turning, "a turn ends only while the dribble turns");
  _dribble = DribbleState::ComingBack;
  _turnEndTime = now;
}

void BallController::FinishPlacement(bool startPush) {
  float dt = platform::Time::deltaTime();
  float now = Now();
  float rest = RestDistance();
  bool moves = motor->moveSpeed() > 0 && !motor->sc.isStopping();
  if (_distance < rest && !(moves && now < ballMotionEndTime + kPushGrace)) _distance = rest;
  _distance = std::max(_distance, kLeastGap);
  Quaternion target = platform::Rotations::LookRotation(player->direction());
  float factor = (now < ballMotionEndTime + kPushSettleTime ? kFollowRateAfterPush : kFollowRate) * dt;
  _ballRotation = platform::Rotations::Slerp(_ballRotation, target, std::min(factor, 1.0f));
  SetBallPosition(player->position() + VectorXZ::Normalize(_ballRotation * kForward) * _distance);
  Vector3 toBall = player->ballDirection();
  if (VectorXZ::Magnitude(toBall) > 1e-5f) _ballRotation = platform::Rotations::LookRotation(VectorXZ::Normalize(toBall));
  if (startPush) StartTurnBallMotion(motor->sc.direction, _turnStartAngle);
}

void BallController::SetBallPosition(Vector3 pos) {
  Ball* b = ball();
  if (!b) return;
  float dt = platform::Time::deltaTime();
  float y = b->height();
  if (y > b->radius) {
    _speedY += platform::Physics::gravity().y * dt;
    y = std::max(y + _speedY * dt, b->radius);
  } else {
    y = b->radius;
    _speedY = 0;
  }
  if (b->rigidbody) b->Stop(false);
  b->SetPosition({pos.x, y, pos.z});
}

void BallController::UpdateBallVelocity() {
  Ball* b = ball();
  if (!b || !player || !motor) return;
  Vector3 dir = player->isSkill() ? player->direction() : VectorXZ::Normalize(motor->sc.direction);
  float speed = motor->moveSpeed() + (moving() ? _speedXZ : 0);
  b->OnDribbling(dir * speed);
}

void BallController::UpdateBallTransforms() {
  if (Ball* b = ball()) {
    b->UpdateSkinPosition();
    b->UpdateShadowPosition();
  }
}

void BallController::MoveBall(Vector3 target, float speed) {
  Ball* b = ball();
  if (!b) return;
  float step = speed * platform::Time::deltaTime();
  Vector3 to = target - b->position();
  if (glm::length(to) > step) {
    Vector3 dir = platform::Vectors::Normalized(to);
    b->SetPosition(b->position() + dir * step);
    b->Rotate(dir * kCarrySpin);
  } else {
    b->SetPosition(target);
    if (player && motor) b->Rotate(player->direction() * motor->moveSpeed());
  }
}

Vector3 BallController::GetHandPosition() const {
  if (Game::is2D() || !activeHand) {
    Vector3 p = dribblingPoint ? dribblingPoint->position() : (player ? player->position() : Vector3(0));
    return p + Vector3(0, kFlatHandHeight, 0);
  }
  return activeHand->position();
}

Vector3 BallController::GetBallPosition(Limb limb) const {
  if (!ballPoint) return player ? player->position() : Vector3(0);
  if (limb == Limb::Head) return ballPoint->position();
  Vector3 local = ballPoint->localPosition();
  local.x = foot() == Foot::Left ? -std::fabs(local.x) : std::fabs(local.x);
  Transform* parent = ballPoint->parent();
  return parent ? parent->TransformPoint(local) : local;
}

bool BallController::BallPointIsReady(float minHeight) const {
  return ballPoint && ballPoint->position().y > minHeight;
}

// ---- touch tests ----

bool BallController::CheckBallTouched(Vector3 point) const {
  Ball* b = ball();
  return b && glm::length(point - b->position()) < b->radius;
}

bool BallController::CheckBallTouched(const std::vector<Transform*>& points) const {
  return std::any_of(points.begin(), points.end(), [this](Transform* t) { return t && CheckBallTouched(t->position()); });
}

bool BallController::IsBallActionPossible() const {
  Ball* b = ball();
  if (!b || !player) return false;
  float h = b->height();
  if (LessMaxReachHeight(h, kKneeReach)) {
    Vector3 front = dribblingPoint ? dribblingPoint->position() : player->position();
    return VectorXZ::Distance(front, b->position()) < kActionFrontReach;
  }
  return LessMaxReachHeight(h, kHeadReach) && VectorXZ::Distance(player->position(), b->position()) < kActionBodyReach;
}

// ---- pushes ----

float BallController::TurnBonus(float a) {
  for (auto [below, bonus] : kTurnBonuses)
    if (a < below) return bonus;
  return kWideTurnBonus;
}

float BallController::CalcBallMotionHitSpeed(float speed, float turnAngle, float minSpeed) {
  return std::max(speed + TurnBonus(turnAngle), minSpeed);
}

float BallController::CalcBallMotionHitSpeed(float speed, Vector3 turnDirection, float minSpeed) const {
  Vector3 body = player ? player->direction() : Vector3(0);
  bool zero = VectorXZ::Magnitude(turnDirection) < 1e-5f || VectorXZ::Magnitude(body) < 1e-5f;
  return CalcBallMotionHitSpeed(speed, zero ? 0 : VectorXZ::Angle(turnDirection, body), minSpeed);
}

void BallController::StartBallMotion(float hitSpeed, float hitAngle, Vector3 hitTarget) {
  Ball* b = ball();
  ballMotionActive = true;
  ballMotionStartTime = Now();
  if (!b) return;
  b->StartHit(player, std::max(hitSpeed, kLeastPushSpeed), hitAngle, hitTarget);
  b->SetState(BallState::Dribbling);
  b->shot->isMotionHit = true;
  ballMotionEndSpeed = std::max(b->moveSpeedXZ() - kSpentPushDrop, kSpentPushFloor);
}

void BallController::StartTurnBallMotion(Vector3 hitDirection, float turnAngle) {
  Ball* b = ball();
  if (!b || !motor) return;
  float speed = std::max(motor->sc.speed() + TurnBonus(turnAngle), kLeastTurnPushSpeed);
  StartBallMotion(speed, 0, b->position() + VectorXZ::Normalize(hitDirection) * kPushAim);
}

void BallController::StartControlBallMotion(float maxAngle, Vector3 hitDirection) {
  Ball* b = ball();
  if (!b || !player || !motor) return;
  Vector3 dir = Geom::ClampDir(player->direction(), VectorXZ::Normalize(hitDirection), -maxAngle, maxAngle);
  float speed = CalcBallMotionHitSpeed(motor->moveSpeed(), dir, kLeastControlPushSpeed);
  float angle = 0;
  float h = b->height();
  if (LessMaxReachHeight(h, kFootReach)) {
    speed *= kControlPushFootRate;
  } else if (LessMaxReachHeight(h, kKneeReach)) {
    speed *= kControlPushKneeRate;
    angle = kControlPushKneeAngle;
  } else {
    speed *= kControlPushHighRate;
    angle = kControlPushHighAngle;
  }
  StartBallMotion(speed, angle, b->position() + dir * kPushAim);
}

void BallController::EndBallMotion() {
  _speedY = 0;
  UpdateParams();
  ballMotionActive = false;
  ballMotionEndTime = Now();
}

bool BallController::IsBallMotionStart(float duration) const { return Now() < ballMotionStartTime + duration; }

bool BallController::IsBallMotionEnd(float duration) const { return ballMotionEndTime + duration < Now(); }

// ---- first touch ----

Limb BallController::GetControlLimb(float h) const {
  if (LessMaxReachHeight(h, kFootReach)) return Limb::Foot;
  if (LessMaxReachHeight(h, kKneeReach)) return Limb::Knee;
  if (LessMaxReachHeight(h, kChestReach)) return Limb::Chest;
  return Limb::Head;
}

void BallController::CheckAndStartBallControl() {
  Ball* b = ball();
  if (!b || !player) return;
  float top = GetMaxReachHeight(kHeadReach) + kControlHeadMargin;
  TrajectoryPoint crossing;
  Vector3 closest{0};
  float h;
  if (b->RaycastPlane(player->position(), crossing, closest)) {
    h = closest.y;
    if (h > top || h < kControlLowest) return;
    if (!b->GetMotionArea(kControlLaneTiming, kControlLaneWidth).InArea(player->position())) return;
  } else {
    if (player->IsSkill(kControlSkillWait) || VectorXZ::Distance(player->position(), b->position()) >= kControlReach)
      return;
    h = b->height();
    if (!(h > GetMaxReachHeight(kFootReach) + kLowBallMargin) || !(h < top)) return;
  }
  StartBallControl(GetControlLimb(std::max(h, b->radius)));
}

void BallController::StartBallControl(Limb limb) {
  controlLimb = limb;
  int anim = 0;
  switch (limb) {
    case Limb::Foot:
    case Limb::Hand: _footControlTime = Now(); return;
    case Limb::Knee: anim = platform::Random::Range(0, 2) == 0 ? 2 : 3; break;
    case Limb::Chest: anim = platform::Random::Range(0, 2) == 0 ? 4 : 5; break;
    case Limb::Head: anim = 6; break;
  }
  if (animator) animator->SetTrigger("Control_" + std::to_string(anim));
  _bodyControlTime = Now();
}

bool BallController::isFootControlling() const {
  return _footControlTime > 0 && Now() < _footControlTime + kFootControlTime;
}

bool BallController::isBodyControlling() const {
  if (_bodyControlTime <= 0) return false;
  float now = Now();
  bool layer = player && player->IsLayerActive(AnimLayer::BallControl);
  return now < _bodyControlTime + kBodyControlTime || (now < _bodyControlTime + kBodyControlLongest && layer);
}

// ---- hands and feet ----

void BallController::SelectHand() {
  Ball* b = ball();
  if (!player) return;
  Transform* left = player->bones.leftHand;
  Transform* right = player->bones.rightHand;
  if (!left || !right) {
    activeHand = right ? right : left;
    return;
  }
  if (b && b->height() > GetMaxReachHeight(kFootReach) + kLowBallMargin) {
    float dl = glm::length(left->position() - b->position());
    float dr = glm::length(right->position() - b->position());
    activeHand = dl < dr ? left : right;
  } else {
    activeHand = left->position().y < right->position().y ? left : right;
  }
}

bool BallController::IsControllableByHand() const {
  Ball* b = ball();
  Goal* goal = player ? player->goal() : nullptr;
  if (!b || !player || !player->isGoalkeeper() || !goal) return false;
  if (IsBackPass()) return false;
  return goal->penaltyArea.InArea(b->position());
}

// The keeper may not take in his hands a ball his own attacking side passed to him.
bool BallController::IsBackPass() const {
  Ball* b = ball();
  return b && b->shot && player->team && player->team->isAttacking() && b->shot->passPlayer == player;
}

bool BallController::CheckTakingByHand() const {
  Ball* b = ball();
  return b && player && LessMaxReachHeight(b->height(), kHandReach) &&
         player->BallInViewArea(kHandTakeAngle, kHandTakeReach);
}

Foot BallController::foot() const {
  if (animator && animator->HasParameter(AnimParam::Foot)) {
    int v = animator->GetInteger(AnimParam::Foot);
    if (v == 1) return Foot::Left;
    if (v == 2) return Foot::Right;
  }
  return _foot;
}

void BallController::SetFoot(Foot value) {
  _foot = value;
  if (animator && animator->HasParameter(AnimParam::Foot)) animator->SetInteger(AnimParam::Foot, static_cast<int>(value));
}

Foot BallController::GetFootByTarget(Vector3 bodyPosition, Vector3 bodyDirection, Vector3 shotTarget) {
  Vector3 to = VectorXZ::XZ(shotTarget - bodyPosition);
  return VectorXZ::SignedAngle(bodyDirection, to) < 0 ? Foot::Right : Foot::Left;
}

void BallController::SelectFoot(Vector3 shotTarget) {
  if (player) SetFoot(GetFootByTarget(player->position(), player->direction(), shotTarget));
}
