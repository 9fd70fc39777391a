// The user's keys: the kick keys and the shot bar while attacking, the kicks they make, the
// tackle keys and his own pressing run while defending, and the set-piece aim.
#include "footballers/player/Player.h"

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "footballers/BallController.h"
#include "footballers/CharacterMotor.h"
#include "footballers/TouchControl.h"
#include "footballers/input/InputManager.h"
#include "footballers/input/VirtualButton.h"
#include "footballers/player/PlayerAI.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/field/AreaData.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/team/Team.h"
#include "ui/UserHUD.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/MeshRenderer.h"
#include "platform/Time.h"

using namespace platform;

namespace {
// The shot bar fills in this long (s); a lob or curved kick at this fraction of the rate.
constexpr float kLongestKeyHold = 0.4f;
constexpr float kSwipeFillRate = 0.8f;
// A finger moved farther than this (px) on a held kick button is a swipe.
constexpr float kSwipeDistance = 20;
// The kick is made within this long (s) of the key's release.
constexpr float kKickWindow = 1.25f;
// The shoot key aims at goal within this range (m) and angle off the attack (degrees).
constexpr float kGoalShotRange = 35;
constexpr float kGoalShotAngle = 120;
// No kick during the first part of a skill (s); a set-piece taker kicks within this of his run
// point (m).
constexpr float kSkillNoKickTime = 0.6f;
constexpr float kRunPointReach = 1.3f;
// Aim while play is stopped: a ball spot farther than this from goal (m) aims up the pitch;
// the aim stays within this of his facing (degrees).
constexpr float kFarStoppageDistance = 45;
constexpr float kStoppageAimAngle = 80;
// A first-time kick pulls the ball to within its reach (m; the second for a ball at the height
// or higher) and at least the nearest distance out.
constexpr float kLowBallReach = 1.0f, kHighBallReach = 0.8f, kHighBallHeight = 0.5f, kNearestBall = 0.4f;
// Long kicks with the shoot key: from 10 to 50 m by strength. A lead point into space: 7 to 35 m.
constexpr float kLongKickMin = 10, kLongKickMax = 50;
constexpr float kLeadMin = 7, kLeadMax = 35;
// Crosses from the user's cross areas: the least strength, the angles (degrees) from the cross
// direction and from his own goal, and the free corridor ahead (m).
constexpr float kCrossStrength = 0.15f, kCrossAngle = 140, kCrossBackAngle = 75;
constexpr float kCrossLaneLength = 15, kCrossLaneWidth = 5;
// User passes: the scan angles (degrees) tried, the scan radius and the pass range (m).
constexpr float kPassScanAngle = 30, kWidePassScanAngle = 60, kPassScanRadius = 16;
constexpr float kPassMinDistance = 7, kPassMaxDistance = 35;
// Leading the receiver: beyond this angle (degrees) the aim is a point; the share of the way to
// the aim line; the corridor widths (m); the lead past the point (m); a through ball's reach to
// the aim line (m) inside and outside the penalty area and its lead.
constexpr float kLeadAngle = 75, kLeadShare = 0.6f, kLeadLaneStart = 2, kLeadLaneEnd = 3, kPassLead = 4;
constexpr float kThroughReachBox = 4, kThroughReach = 8, kThroughLead = 8;
// Aimed kicks at a point: a lob beyond this (m) or, past the short limit, over a rival in the
// corridor; a free kick this near the goal is a shot; more than this off his facing (degrees)
// a kick this long (m) along the turned facing.
constexpr float kAimedLobDistance = 30, kAimedShortDistance = 12, kAimedGoalDistance = 4;
constexpr float kAimedBackAngle = 90, kAimedBackKick = 15;
constexpr float kAimLaneStart = 2, kAimLaneEnd = 4;
// A keeper's tap kick longer than this (m) is lofted.
constexpr float kGkTapLobDistance = 24;
// The set-piece marker: at a penalty it stays this far in front of the line (m) and slides
// across within the limit (m) at its rate (m/s); elsewhere it moves at the other rate inside
// the game area narrowed by the margin (m).
constexpr float kPenaltyMarkerInset = 0.3f, kPenaltyMarkerLimit = 5, kPenaltyMarkerRate = 4;
constexpr float kMarkerRate = 7, kMarkerMargin = 0.3f;
const Color kMarkerBad{1, 0, 0, 1};
const Color kMarkerGoal{0, 1, 1, 1};
const Color kMarkerPass{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};

float Now() { return static_cast<float>(Time::time()); }
bool IsZero(Vector3 v) { return VectorXZ::Magnitude(v) < 1e-5f; }
bool ShotTargetShown(const GameSystem* s) { return s && s->shotTarget && s->shotTarget->enabled(); }
bool TapTargetShown() { return TouchControl::current && TouchControl::current->isActive(); }
}  // namespace

Vector3 Player::GetUserShotDirection() const {
  GameSystem* s = system();
  GameEvent* e = s ? s->lastEvent.get() : nullptr;
  Vector3 d = VectorXZ::Normalize(InputManager::GetDirection());
  bool stopped = s && s->isGameStop();
  if (IsZero(d)) {
    bool facing = !stopped || !e || e->action == GameAction::Centre || e->action == GameAction::ThrowIn;
    if (facing) {
      d = direction();
    } else if (e->distanceToGoal() > kFarStoppageDistance) {
      d = goal() ? goal()->directions.forward : direction();
    } else if (Goal* g = rivalGoal()) {
      d = VectorXZ::Normalize(g->penaltyPoint - e->ballPoint);
    }
  }
  if (!IsZero(d) && stopped) d = Geom::ClampDir(direction(), d, -kStoppageAimAngle, kStoppageAimAngle);
  return d;
}

void Player::OnAttackingKeys() {
  GameSystem* s = system();
  GameEvent* e = s ? s->lastEvent.get() : nullptr;
  Ball* b = ball();
  if (!b) return;
  bool stopped = s && s->isGameStop();
  if (!stopped || !e || !e->isShoting) _shotDirection = GetUserShotDirection();
  if (Game::isNormalGame()) OnShotKeys();
  bool shootout = s && s->isShootoutModeActive();
  if (!shootout && IsSkill(kSkillNoKickTime) && isSkill()) return;
  if (!stopped && bc && !bc->IsBallActionPossible()) return;
  if (stopped && e && isDribbling() && VectorXZ::Distance(position(), e->runPoint) > kRunPointReach) return;
  bool due = (_shotKeyUpTime > 0 && Now() < _shotKeyUpTime + kKickWindow) || (stopped && e && e->isShoting);
  if (!due) return;
  bool dribbling = isDribbling(), holding = isHolding();
  bool may = dribbling || (!dribbling && !holding && b->isFree() && _isFastShot) || (holding && !_isFastShot);
  if (!may) return;
  if (_isFastShot && !holding) PlaceFirstTimeBall();
  _shotKeyUpTime = 0;
  b->SetOwner(this);
  if (stopped && ShotTargetShown(s)) ShotByTarget(s->GetShotTargetPosition(), _isLobShot, true);
  else if (stopped && TapTargetShown()) ShotByTarget(TouchControl::current->position, false, false);
  else ShotByUser();
  _controlAndShotActive = false;
}

void Player::PlaceFirstTimeBall() {
  Ball* b = ball();
  if (!b) return;
  Vector3 at = b->positionXZ();
  Vector3 me = VectorXZ::XZ(position());
  float reach = b->height() < kHighBallHeight ? kLowBallReach : kHighBallReach;
  float d = VectorXZ::Distance(at, me);
  Vector3 way = d > 1e-5f ? (at - me) / d : direction();
  if (d > reach) b->SetPositionXZ(me + way * reach);
  else if (d < kNearestBall) b->SetPositionXZ(me + way * kNearestBall);
  _controlAndShotActive = true;
  if (bc) {
    bc->controlTime = Now();
    bc->ResetParams();
    bc->UpdateParams();
  }
  UpdateAssistPlayer();
}

void Player::OnShotKeys() {
  GameSystem* s = system();
  GameEvent* e = s ? s->lastEvent.get() : nullptr;
  bool stopped = s && s->isGameStop();
  for (Key k : InputManager::shotKeys.empty() ? std::vector<Key>{Key::Pass, Key::Through, Key::Shoot}
                                              : InputManager::shotKeys) {
    if (InputManager::GetKeyHeld(k)) {
      if (_shotKeyAction.empty()) {
        _isLobShot = _isCurveShot = false;
        if (App::isMobile()) {
          VirtualButton* button = InputManager::GetKeyButton(k);
          Touch touch{};
          if (button && button->downTouch.fingerId >= 0 && InputManager::GetTouch(button->downTouch.fingerId, touch) &&
              touch.phase == TouchPhase::Moved &&
              glm::length(touch.position - button->downTouch.position) > kSwipeDistance) {
            std::string act = button->GetAction(touch.position);
            if (act == "up") _shotKeyAction = act;
            else if (act == "right" && k == Key::Shoot) _shotKeyAction = act;
          }
        } else if (Input::GetKey(KeyCode::Space)) {
          _shotKeyAction = "up";
        }
        _isLobShot = _shotKeyAction == "up";
        _isCurveShot = _shotKeyAction == "right";
      }
      float rate = _isLobShot || _isCurveShot ? kSwipeFillRate : 1.0f;
      _shotKeyPressTime = std::min(_shotKeyPressTime + Time::deltaTime() * rate, kLongestKeyHold);
      _shotKeyUpTime = 0;
      _shotStrength = _shotKeyPressTime / kLongestKeyHold;
      if (UserHUD* hud = UserHUD::current) hud->ShowShotBar(*this, _shotStrength, _isLobShot, _isCurveShot);
      if (stopped && e) e->isShotStarting = true;
      return;
    }
    if (InputManager::GetKeyUp(k)) {
      _shotKey = k;
      _shotKeyPressTime = 0;
      _shotKeyAction.clear();
      _shotKeyUpTime = Now();
      _isFastShot = !isDribbling() && !isHolding();
      if (UserHUD* hud = UserHUD::current) hud->HideShotBar(*this, UserHUD::kShotBarKeepTime);
      if (stopped && e) e->isShoting = true;
      return;
    }
  }
}

void Player::ShotByUser() {
  PrepareAndStartShot(GetUserKick(), true);
}

std::shared_ptr<KickData> Player::GetUserKick() {
  AreaData* a = area();
  Goal* own = goal();
  Goal* target = rivalGoal();
  if (!ai || !own) return nullptr;
  Vector3 attack = own->directions.forward;
  bool inCross = a && (InArea(a->crossUserL) || InArea(a->crossUserR));
  if (_shotKey == Key::Shoot && a && !InArea(a->userShot) && inCross) _shotKey = Key::Pass;
  if (_shotKey == Key::Shoot) {
    bool aimed = IsZero(_shotDirection) || Geom::VectorAngle(_shotDirection, attack) <= kGoalShotAngle;
    if (target && target->Distance(position()) < kGoalShotRange && aimed) {
      auto kick = _isFastShot ? ai->GetGoalShotData(_shotDirection, 360) : ai->GetUserGoalShotData(_shotDirection);
      if (kick) {
        kick->isLob = _isLobShot;
        return kick;
      }
    }
    Vector3 S = ai->GetShotPoint(_shotDirection, _shotStrength, kLongKickMin, kLongKickMax);
    Player* nearest = team ? team->GetNearMyPlayer(S, {this}) : nullptr;
    if (nearest && nearest->isGoalkeeper())
      return KickData::CreatePassData(this, _isLobShot, PassType::Normal, nearest, S);
    return KickData::CreateShotData(this, _isLobShot, ShotType::None, S);
  }
  // Pass or through ball: a cross first, from the user's cross areas.
  Vector3 cross{0};
  if (a && InArea(a->crossUserL)) cross = own->directions.right;
  else if (a && InArea(a->crossUserR)) cross = own->directions.left;
  if (_shotStrength > kCrossStrength && !IsZero(cross)) {
    bool toCross = IsZero(_shotDirection) || Geom::VectorAngle(_shotDirection, cross) <= kCrossAngle;
    bool offOwn = !IsZero(_shotDirection) && Geom::VectorAngle(_shotDirection, own->directions.back) > kCrossBackAngle;
    Area lane = Area().Create(position(), position() + _shotDirection * kCrossLaneLength, kCrossLaneWidth,
                             kCrossLaneWidth);
    bool free = !team || !team->ScanMyPlayers(lane, this, nullptr);
    if (toCross && offOwn && (_isLobShot || free))
      if (auto kick = ai->GetUserCrossPassData(_isLobShot)) return kick;
  }
  auto kick = ai->GetUserPassData(_isLobShot, _shotStrength, _shotDirection, kPassScanAngle, kPassScanRadius,
                                  kPassMinDistance, kPassMaxDistance);
  if (!kick || !kick->isPass())
    kick = ai->GetUserPassData(_isLobShot, _shotStrength, _shotDirection, kWidePassScanAngle, kPassScanRadius,
                               kPassMinDistance, kPassMaxDistance);
  if (kick && !kick->isPass()) {
    Vector3 at = kick->shotTarget();
    if (Player* nearest = team ? team->GetNearMyPlayer(at, {this}) : nullptr)
      kick = KickData::CreatePassData(this, _isLobShot, PassType::Normal, nearest, at);
  }
  if (kick && kick->isPass()) LeadUserPass(*kick);
  return kick;
}

void Player::LeadUserPass(KickData& kick) {
  Player* R = kick.passPlayer;
  if (!R || !ai) return;
  Vector3 P = position();
  Vector3 toR = VectorXZ::Normalize(R->position() - P);
  Vector3 L;
  if (IsZero(_shotDirection) || VectorXZ::Angle(_shotDirection, toR) >= kLeadAngle) {
    L = ai->GetShotPoint(IsZero(_shotDirection) ? toR : _shotDirection, _shotStrength, kLeadMin, kLeadMax);
  } else {
    Vector3 C = Geom::PointLineClosest(R->position(), P, _shotDirection);
    bool holding = isHolding();
    if (_shotKey == Key::Pass || holding || R->isGoalkeeper()) {
      Vector3 M = R->position() + (C - R->position()) * kLeadShare;
      Area lane = Area().Create(P, M, kLeadLaneStart, kLeadLaneEnd);
      Vector3 T = team && team->ScanRivalPlayers(lane, nullptr, nullptr) ? C : M;
      L = holding ? T : T + VectorXZ::Normalize(T - P) * kPassLead;
    } else {
      Goal* rg = rivalGoal();
      bool inBox = rg && rg->penaltyArea.InArea(P);
      float reach = inBox ? kThroughReachBox : kThroughReach;
      Vector3 off = C - R->position();
      float d = VectorXZ::Magnitude(off);
      if (d > reach) C = R->position() + off / d * reach;
      L = C + VectorXZ::Normalize(C - P) * kThroughLead;
    }
  }
  L.y = 0;
  Vector3 lead = VectorXZ::XZ(L - R->position());
  float dist = VectorXZ::Magnitude(lead);
  kick.passFwdDistance = dist;
  kick.passFwdDirection = dist < 1e-5f ? Vector3(0) : lead / dist;
}

void Player::ShotByTarget(Vector3 target, bool isLob, bool userShot) {
  GameSystem* s = system();
  GameEvent* e = s ? s->lastEvent.get() : nullptr;
  Vector3 from = e ? e->usePoint : position();
  Vector3 way = VectorXZ::Normalize(target - from);
  bool penalty = s && s->IsAction(GameAction::Penalty);
  float distance = VectorXZ::Distance(target, position());
  if (!isLob && !penalty && distance > kAimedShortDistance) {
    Area lane = Area().Create(frontPoint(), target, kAimLaneStart, kAimLaneEnd);
    isLob = distance > kAimedLobDistance || (team && team->ScanRivalPlayers(lane, nullptr, nullptr));
  }
  Goal* rg = rivalGoal();
  bool freekickAtGoal = s && s->IsAction(GameAction::Freekick) && rg && rg->Distance(target) < kAimedGoalDistance;
  std::shared_ptr<KickData> kick;
  if (penalty || freekickAtGoal) {
    kick = KickData::CreateShotData(this, isLob, ShotType::Goal, target);
  } else if (Geom::VectorAngle(way, direction()) > kAimedBackAngle) {
    Vector3 d = Geom::ClampDir(direction(), way, -kAimedBackAngle, kAimedBackAngle);
    kick = KickData::CreateShotData(this, isLob, ShotType::None, position() + d * kAimedBackKick);
  } else {
    Player* nearest = team ? team->GetNearMyPlayer(target, {this}) : nullptr;
    kick = nearest ? KickData::CreatePassData(this, isLob, PassType::Normal, nearest, target)
                   : KickData::CreateShotData(this, isLob, ShotType::None, target);
  }
  if (!userShot) {
    _isCurveShot = true;
    _isFastShot = false;
    _shotStrength = 0;
  }
  PrepareAndStartShot(kick, userShot);
}

void Player::ShotByTouch(Vector3 target) {
  AreaData* a = area();
  AreaData* ra = rivalArea();
  Area lane = Area().Create(frontPoint(), target, kAimLaneStart, kAimLaneEnd);
  std::shared_ptr<KickData> kick;
  if (a && ai && InArea(a->userShot) && a->touchGoal.InArea(target)) {
    kick = ai->GetUserGoalShotData(VectorXZ::Normalize(target - position()));
    Player* gk = rivalGoalkeeper();
    if (kick && gk && ra && !gk->InArea(ra->gkBox1) && lane.InArea(gk->position())) kick->isLob = true;
  }
  if (!kick) {
    float distance = VectorXZ::Distance(target, position());
    bool lob = distance > kAimedShortDistance && team && team->ScanRivalPlayers(lane, nullptr, nullptr);
    Player* nearest = team ? team->GetNearMyPlayer(target, {this}) : nullptr;
    if (isHolding() && distance > kGkTapLobDistance)
      kick = KickData::CreateShotData(this, true, ShotType::Normal, target);
    else if (nearest)
      kick = KickData::CreatePassData(this, lob, PassType::Normal, nearest, target);
  }
  _isCurveShot = true;
  _isFastShot = false;
  _shotStrength = 0;
  PrepareAndStartShot(kick, false);
}

void Player::OnTouchControl() {
  TouchControl* touch = TouchControl::current;
  Ball* b = ball();
  if (!touch || !b || !touchControlActive() || b->isFree() || b->owner() != this) return;
  Vector3 point;
  if (touch->IsTouched(point)) {
    touch->Show(point);
    touch->shotOk = isShoting();
  }
  if (isShoting() || touch->shotOk || !touch->isActive() || !(isDribbling() || isHolding())) return;
  if (!bc || !bc->IsBallActionPossible()) return;
  ShotByTouch(touch->position);
  touch->shotOk = true;
}

bool Player::CheckAndStartTouchShot() {
  if (!touchControlActive() || !TapTargetShown()) return false;
  ShotByTarget(TouchControl::current->position, false, false);
  return true;
}

void Player::MoveUserShotTarget() {
  GameSystem* s = system();
  GameEvent* e = s ? s->lastEvent.get() : nullptr;
  Goal* rg = rivalGoal();
  if (!ShotTargetShown(s) || !s->isGameStop() || !e || e->isShoting) return;
  Camera* cam = Camera::main();
  bool viewRelative = s->isShootoutModeActive() && cam;
  Vector3 d = viewRelative ? InputManager::GetDirection(*cam) : InputManager::GetDirection();
  float dt = Time::deltaTime();
  Vector3 m = s->GetShotTargetPosition();
  bool penalty = s->IsAction(GameAction::Penalty);
  if (penalty && rg) {
    Vector3 line = rg->position + rg->direction * kPenaltyMarkerInset;
    float z = std::clamp(m.z + d.z * kPenaltyMarkerRate * dt, -kPenaltyMarkerLimit, kPenaltyMarkerLimit);
    m = {line.x, m.y, z};
  } else {
    m += VectorXZ::XZ(d) * (kMarkerRate * dt);
    if (Pitch* p = pitch()) {
      Vector3 c = p->gameArea.Clamp(m, -kMarkerMargin);
      m = {c.x, m.y, c.z};
    }
  }
  s->SetShotTargetPosition(m);
  bool back = Geom::VectorAngle(direction(), m - e->usePoint) > kAimedBackAngle;
  bool atGoal = penalty || (s->IsAction(GameAction::Freekick) && rg && rg->Distance(m) < kAimedGoalDistance);
  if (MeshRenderer* r = s->shotTarget) r->propertyBlock.SetColor("_Color", back ? kMarkerBad : atGoal ? kMarkerGoal : kMarkerPass);
}

void Player::UserKick() {
  GameSystem* s = system();
  GameEvent* e = s ? s->lastEvent.get() : nullptr;
  Ball* b = ball();
  if (!e || !b) return;
  DoUseAction(0, false);
  if (!e->isPlayerReady) return;
  if (Game::isNormalGame()) OnAttackingKeys();
  if (e->isShoting && !s->isShootoutModeActive()) GoBallPoint();
}


void Player::OnDefendingKeys() {
  if (InputManager::GetKeyDown(Key::Tackle)) StartTackling(false, false);
  if (InputManager::GetKeyDown(Key::Slide)) StartTackling(true, true);
}

void Player::OnPressUser() {
  if (!motor) return;
  DoLocomotion(InputManager::GetDirection(), motor->sprintSpeedRate, true);
}
