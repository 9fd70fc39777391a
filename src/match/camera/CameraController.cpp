#include "match/camera/CameraController.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/GameSettings.h"
#include "footballers/PlayerLoader.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/Geom.h"
#include "match/Game.h"
#include "match/GameEvent.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/replay/GameRecData.h"
#include "match/replay/Recorder.h"
#include "match/team/Team.h"
#include "platform/Camera.h"
#include "platform/ContentReader.h"
#include "platform/Light.h"
#include "platform/MeshRenderer.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/Time.h"

using platform::Camera;
using platform::Vector3;

namespace {
constexpr Vector3 kUp{0, 1, 0};
constexpr Vector3 kForward{0, 0, 1};

// The camera height (m) when the settings give none.
constexpr float kDefaultCamHeight = 24;
// The ball camera at height h: a field of view of h less the offset (degrees), standing back
// h × the depth / (h − the offset) behind the rig (m).
constexpr float kBallCamFovOffset = 2;
constexpr float kBallCamDepth = 44;
// A set-piece placement pushes the rig out of the boundary boxes' sight in steps (m), at most
// this many; the rig's validation nudges it back (m).
constexpr float kBoxPushStep = 0.1f;
constexpr int kBoxPushSteps = 200;
constexpr float kValidateNudge = 0.1f;
// At a half's kick-off the rig starts raised and back (m), or raised in the top-down view.
constexpr float kKickoffRise = 8;
constexpr float kKickoffBack = 16;
constexpr float kFlatKickoffRise = 10;
// While play is stopped the rig follows at this share of its rate.
constexpr float kStoppedFollowShare = 0.6f;
// A restart is framed ahead (m) towards the goal, a corner, offside or free kick farther than a
// goal kick, until play has run for the lead time (s); a penalty, offside or free kick keeps the
// rig where play stopped for the taker's wait (s) while its taker is not ready.
constexpr float kSetPieceLead = 6;
constexpr float kGoalKickLead = 5;
constexpr float kRestartLeadTime = 1;
constexpr float kTakerWait = 4;
// The look-ahead (m): at once this far at an attack-and-defend kick-off, else it builds up at
// the rate (m/s) until it reaches the longest.
constexpr float kAttackKickoffLookAhead = 10;
constexpr float kLongestLookAhead = 4;
constexpr float kLookAheadRate = 5;

// The tele camera starts up at this share of its distance; its target stays within the half
// length (m) across the pitch; it moves along the touchline within the tele limit (m) for the
// tele camera type, the wider one otherwise, and stands back from the reference height (m).
constexpr float kTeleStartHeightShare = 0.5f;
constexpr float kTeleTargetHalfLength = 50;
constexpr float kTeleLimit = 30;
constexpr float kWideTeleLimit = 44;
constexpr float kTeleReferenceHeight = 30;
// It looks no farther across the pitch than this (m) and pans by at most this (degrees).
constexpr float kTeleLookFarthest = 14;
constexpr float kTeleLargestYaw = 12;

// The top-down view: its field of view (degrees) and height (m).
constexpr float kFlatCamFov = 40;
constexpr float kFlatCamHeight = 55;

// The shooter camera: its near plane (m) in a shootout and in a match, its field of view
// (degrees), how far it stands behind the ball for a penalty and any other kick, how high, and
// where it aims: ahead of the ball without a goal, short of the goal with one (m).
constexpr float kShootoutNearClip = 0.3f;
constexpr float kShooterNearClip = 9;
constexpr float kShooterCamFov = 22;
constexpr float kPenaltyCamBack = 17;
constexpr float kShooterCamBack = 18;
constexpr float kShooterCamHeight = 3.8f;
constexpr float kShooterAimAhead = 20;
constexpr float kShooterAimShort = 2;
// A shootout kick's glide: the rig starts back and up or down (m, either at even chance) and
// glides in at the rate; the view narrows at the zoom rate (degrees/s) to the shooter's.
constexpr float kGlideBack = 4;
constexpr float kGlideLift = 2;
constexpr float kGlideLiftChance = 0.5f;
constexpr float kGlideRate = 1.2f;
constexpr float kGlideArrival = 0.01f;
constexpr float kShooterZoomRate = 2.5f;

// The replay camera in a match: its field of view (degrees), height, depth against the attack
// and side offset (m); in a shootout: its field of view, how far behind the spot and how high
// it stands, and how far beyond the spot it looks for a penalty and a free kick (m).
constexpr float kReplayCamFov = 40;
constexpr float kReplayCamHeight = 15;
constexpr float kReplayCamDepth = 16;
constexpr float kReplayCamSide = 18;
constexpr float kShootoutReplayFov = 30;
constexpr float kShootoutReplayBack = 20;
constexpr float kShootoutReplayHeight = 8;
constexpr float kPenaltyReplayLook = 5;
constexpr float kFreeKickReplayLook = 10;
// The offside review: the point stays this far (m) inside the play area; the camera's field of
// view (degrees) and its offset from the point (m).
constexpr float kOffsideInset = 12;
constexpr float kOffsideCamFov = 45;
constexpr Vector3 kOffsideCamOffset{0, 15, -25};
// The light's Euler angles (degrees) in the top-down view.
constexpr Vector3 kFlatLight{55, 0, 0};

float Rate(float speed) { return std::clamp(speed * platform::Time::deltaTime(), 0.0f, 1.0f); }
}  // namespace

Ball* CameraController::ball() const { return Game::ball.get(); }

GameSystem* CameraController::system() const { return Game::system.get(); }

void CameraController::Read(const platform::ContentReader& r) {
  r.Get("moveSpeed", moveSpeed);
  r.Get("teleCamFov", teleCamFov);
  r.Get("teleCamDistance", teleCamDistance);
  r.Get("teleCamMaxMoveDistance", teleCamMaxMoveDistance);
  r.Get("teleCamMaxTargetDistance", teleCamMaxTargetDistance);
  r.Get("teleCamHeightRange", teleCamHeightRange);
}

Camera* CameraController::FindCamera(const char* name) const {
  platform::Transform* t = transform().Find(name);
  return t ? t->object().GetComponent<Camera>() : nullptr;
}

void CameraController::OnCreate() {
  Game::cam = this;
  _replayCamDir = 1;
  _ballCam = FindCamera("ballCam");
  _teleCam = FindCamera("teleCam");
  _replayCam = FindCamera("replayCam");
  _shooterCam = FindCamera("shooterCam");
  if (!_ballCam) _ballCam = object().GetComponentInChildren<Camera>(true);
  if (_teleCam) {
    // The tele camera stands at the touchline and moves on its own.
    _teleCam->transform().SetParent(nullptr);
    _teleCam->transform().SetPosition({0, teleCamDistance * kTeleStartHeightShare, -teleCamDistance});
  }
  SetMode(CamMode::Game);
}

void CameraController::OnStart() {
  if (GameSettings::data) ApplyGameSettings(*GameSettings::data);
  else SetCamHeight(kDefaultCamHeight);
  CentrePosition(false);
}

void CameraController::SetMode(CamMode mode) {
  const GameSettings* s = GameSettings::data.get();
  bool tele = s && s->cameraType != CameraType::Ball && s->viewMode != ViewMode::D2;
  Camera* active = mode == CamMode::Replay ? _replayCam : (tele && _teleCam ? _teleCam : _ballCam);
  if (active) _activeCam = active;
  for (Camera* c : {_ballCam, _teleCam, _replayCam, _shooterCam})
    if (c) c->SetEnabled(false);
  if (_activeCam) _activeCam->SetEnabled(true);
  SetupLighting(_activeCam);
}

float CameraController::CurrentCamHeight() const {
  return GameSettings::data ? GameSettings::data->GetCameraHeight() : kDefaultCamHeight;
}

void CameraController::ApplyGameSettings(const GameSettings& settings) {
  SelectBoxes(settings.viewMode);
  float height = settings.GetCameraHeight();
  GameSystem* s = system();
  bool shootout = s && s->isShootoutModeActive();
  if (settings.viewMode == ViewMode::D2) {
    Convert2DCam(_ballCam);
  } else {
    // Whichever camera shows the match, the rig's boundary tests use the ball camera's view:
    // it stands at its own height even while another camera is active.
    bool teleActive = _activeCam && _activeCam == _teleCam;
    Vector3 teleTarget = _teleCamTarget;
    float ballHeight = settings.GetCameraHeight(CameraType::Ball);
    if (shootout) PlaceBallCam(ballHeight);
    else SetCamHeight(ballHeight);
    if (settings.cameraType != CameraType::Ball) {
      SetTeleCamHeight(height);
      SetTeleCamPosition(teleActive ? teleTarget : transform().position());
    }
  }
  if (Game::isPlayback()) {
    SetupReplayCam();
    SetupLighting(_replayCam);
  } else if (shootout && s->lastEvent) {
    ShowShooterCam(false);
  } else {
    SetMode(CamMode::Game);
  }
  OnValidateTransform();
}

void CameraController::SetCamHeight(float height) {
  if (PlaceBallCam(height)) SetCamPosition(transform().position());
}

bool CameraController::PlaceBallCam(float height) {
  if (!_ballCam || height <= kBallCamFovOffset) return false;
  _ballCam->fieldOfView = height - kBallCamFovOffset;
  _ballCam->transform().SetLocalPosition({0, height, -kBallCamDepth * height / (height - kBallCamFovOffset)});
  _ballCam->transform().LookAt(transform().position());
  return true;
}

bool CameraController::InView(platform::MeshRenderer* box, const platform::Frustum& view) const {
  return box && view.Intersects(box->bounds());
}

void CameraController::SetCamPosition(Vector3 v) {
  transform().SetPosition({v.x, 0, v.z});
  for (int i = 0; i < kBoxPushSteps && _ballCam; ++i) {
    UpdateBoxes();
    platform::Frustum view = platform::Frustum::FromCamera(*_ballCam);
    Vector3 step(0);
    if (InView(boxXP, view)) step.x = -kBoxPushStep;
    else if (InView(boxXN, view)) step.x = kBoxPushStep;
    else if (InView(boxZP, view)) step.z = -kBoxPushStep;
    else if (InView(boxZN, view)) step.z = kBoxPushStep;
    else break;
    transform().SetPosition(transform().position() + step);
  }
  if (_teleCam && _activeCam == _teleCam) SetTeleCamPosition({v.x, 0, v.z});
}

void CameraController::SelectBoxes(ViewMode viewMode) {
  platform::Scene* scene = object().scene();
  auto find = [&](const std::string& name) -> platform::MeshRenderer* {
    platform::SceneObject* o = scene ? scene->Find(name + ToString(viewMode)) : nullptr;
    return o ? o->GetComponent<platform::MeshRenderer>() : nullptr;
  };
  boxXP = find("camBoxXP_");
  boxXN = find("camBoxXN_");
  boxZP = find("camBoxZP_");
  boxZN = find("camBoxZN_");
}

void CameraController::UpdateBoxes() {
  Vector3 rig = transform().position();
  for (platform::MeshRenderer* box : {boxXP, boxXN})
    if (box) {
      Vector3 p = box->transform().position();
      box->transform().SetPosition({p.x, p.y, rig.z});
    }
  for (platform::MeshRenderer* box : {boxZP, boxZN})
    if (box) {
      Vector3 p = box->transform().position();
      box->transform().SetPosition({rig.x, p.y, p.z});
    }
}

void CameraController::CentrePosition(bool isKickoff) {
  _fwdDistance = 0;
  _fwdDirection = Vector3(0);
  transform().SetRotation(platform::Quaternion(1, 0, 0, 0));
  transform().SetPosition(Vector3(0));
  if (isKickoff)
    transform().SetPosition(Game::is2D() ? Vector3(0, kFlatKickoffRise, 0) : Vector3(0, kKickoffRise, -kKickoffBack));
  else OnValidateTransform();
  SetTeleCamPosition(Vector3(0));
}

void CameraController::OnValidateTransform() {
  transform().SetPosition(transform().position() + Vector3(0, 0, -kValidateNudge));
}

void CameraController::SetTeleCamPosition(Vector3 target) {
  float m = teleCamMaxTargetDistance;
  _teleCamTarget.x = std::clamp(target.x, -kTeleTargetHalfLength, kTeleTargetHalfLength);
  _teleCamTarget.z = std::clamp(target.z, -m, m);
  if (!_teleCam) return;
  bool tele = GameSettings::data && GameSettings::data->cameraType == CameraType::Tele;
  float limit = tele ? kTeleLimit : kWideTeleLimit;
  float h = CurrentCamHeight();
  float band = m > 0 ? std::fabs(m + _teleCamTarget.z) / (2 * m) : 0;  // 0 near side, 1 far side
  Vector3 p;
  p.x = std::clamp(target.x, -limit, limit);
  p.y = h - teleCamHeightRange + band * teleCamHeightRange;
  p.z = band * teleCamMaxMoveDistance - (h - kTeleReferenceHeight + teleCamDistance);
  _teleCam->transform().SetPosition(p);
  _teleCam->fieldOfView = teleCamFov;
  LookAtTeleCam(_teleCamTarget);
}

void CameraController::LookAtTeleCam(Vector3 target) {
  if (!_teleCam) return;
  platform::Transform& t = _teleCam->transform();
  float z = std::min(target.z, kTeleLookFarthest);
  bool vertical = GameSettings::data && GameSettings::data->cameraType == CameraType::Vertical;
  if (vertical) {
    t.LookAt({t.position().x, target.y, z});
    return;
  }
  t.LookAt({target.x, target.y, z});
  Vector3 e = t.eulerAngles();
  float yaw = e.y > 180 ? e.y - 360 : e.y;
  t.SetEulerAngles({e.x, std::clamp(yaw, -kTeleLargestYaw, kTeleLargestYaw), e.z});
}

void CameraController::SetTeleCamHeight(float height) {
  if (!_teleCam) return;
  Vector3 p = _teleCam->transform().position();
  _teleCam->transform().SetPosition({p.x, height, p.z});
  LookAtTeleCam(_teleCamTarget);
}

void CameraController::MoveTeleCam(Vector3 target, float speed) {
  SetTeleCamPosition(_teleCamTarget + (target - _teleCamTarget) * Rate(speed));
}

void CameraController::Convert2DCam(Camera* cam) {
  if (!cam) return;
  cam->fieldOfView = kFlatCamFov;
  cam->transform().SetLocalPosition({0, kFlatCamHeight, 0});
  cam->transform().SetLocalEulerAngles({90, 0, 0});
  if (cam == _ballCam) SetCamPosition(transform().position());
}

void CameraController::ShowShooterCam(bool motion) {
  GameSystem* s = system();
  const GameEvent* e = s ? s->lastEvent.get() : nullptr;
  if (!_shooterCam || !e) return;
  Vector3 b = e->ballPoint;
  Vector3 d = e->goalDirection();
  bool shootout = Game::isShootoutGame();
  transform().SetPosition(b);
  transform().SetForward(shootout && glm::dot(d, d) > 0 ? d : kForward);
  _shooterCam->nearClipPlane = shootout ? kShootoutNearClip : kShooterNearClip;
  if (Game::is2D()) {
    Convert2DCam(_shooterCam);
  } else {
    bool penalty = e->action == GameAction::Penalty || Game::isPenalties();
    _shooterCam->fieldOfView = kShooterCamFov;
    float back = penalty ? kPenaltyCamBack : kShooterCamBack;
    _shooterCam->transform().SetPosition(b - d * back + kUp * kShooterCamHeight);
    Vector3 aim = s->activeGoal ? s->activeGoal->position : b + d * kShooterAimAhead;
    _shooterCam->transform().LookAt(aim - d * kShooterAimShort);
  }
  if (shootout && motion) {
    // Start back and off the ball's height, then glide in towards it.
    float lift = platform::Random::value() < kGlideLiftChance ? -kGlideLift : kGlideLift;
    transform().SetPosition(transform().position() - d * kGlideBack + kUp * lift);
    DefineMoveTarget(b, kGlideRate);
  }
  for (Camera* c : {_ballCam, _teleCam, _replayCam})
    if (c) c->SetEnabled(false);
  _activeCam = _shooterCam;
  _activeCam->SetEnabled(true);
  SetupLighting(_activeCam);
}

void CameraController::DefineMoveTarget(Vector3 target, float speed) {
  _targetPosition = target;
  _moveSpeed = speed;
}

void CameraController::OnCameraMoving() {
  Vector3 p = transform().position();
  if (glm::length(_targetPosition - p) > kGlideArrival)
    transform().SetPosition(p + (_targetPosition - p) * Rate(_moveSpeed));
  if (_shooterCam && _shooterCam->fieldOfView > kShooterCamFov)
    _shooterCam->fieldOfView =
        std::max(kShooterCamFov, _shooterCam->fieldOfView - kShooterZoomRate * platform::Time::deltaTime());
}

void CameraController::OnStartPlayback(const GameRecData& data) {
  _lastPosition = transform().position();
  OnResumePlayback(data);
}

void CameraController::OnResumePlayback(const GameRecData& data) {
  _replayCamDir = -_replayCamDir;
  transform().SetPosition(data.camPosition);
  SetupReplayCam();
  SetMode(CamMode::Replay);
}

void CameraController::OnStopPlayback() {
  transform().SetPosition(_lastPosition);
  GameSystem* s = system();
  if (s && s->isShootoutModeActive()) ShowShooterCam(false);
  else SetMode(CamMode::Game);
}

// The clip playing is framed from its own ball spot and attacking direction, not from the
// stoppage that followed it (after a goal that is the other side's kick-off).
void CameraController::SetupReplayCam() {
  if (!_replayCam) return;
  if (Game::is2D()) {
    Convert2DCam(_replayCam);
    return;
  }
  Recorder* recorder = Game::recorder.get();
  PlaybackInfo clip = recorder ? recorder->activePlayback() : PlaybackInfo{};
  Vector3 p = clip.ballPoint;
  Vector3 a = clip.attackDirection;
  if (Game::isNormalGame()) {
    _replayCam->fieldOfView = kReplayCamFov;
    _replayCam->transform().SetLocalPosition(kUp * kReplayCamHeight - a * kReplayCamDepth +
                                             kForward * (_replayCamDir * kReplayCamSide));
    _replayCam->transform().LookAt(transform().position());
  } else if (Game::isShootoutGame()) {
    static constexpr std::array<float, 3> kPenaltyAngles{-20, 0, 20}, kFreeKickAngles{-60, 0, 60};
    const auto& angles = Game::isPenalties() ? kPenaltyAngles : kFreeKickAngles;
    float angle = angles[platform::Random::Range(0, 3)];
    Vector3 eye = Geom::RotatePoint(p - a * kShootoutReplayBack, p, angle) + kUp * kShootoutReplayHeight;
    _replayCam->fieldOfView = kShootoutReplayFov;
    _replayCam->transform().SetPosition(eye);
    _replayCam->transform().LookAt(p + a * (Game::isPenalties() ? kPenaltyReplayLook : kFreeKickReplayLook));
  }
}

void CameraController::ShowOffsideCam(Vector3 pos) {
  if (!_replayCam) return;
  Pitch* pitch = Game::pitch.get();
  Vector3 point = pitch ? pitch->gameArea.Clamp(pos, -kOffsideInset) : pos;
  if (Game::is2D()) {
    Convert2DCam(_replayCam);
    Vector3 c = _replayCam->transform().position();
    _replayCam->transform().SetPosition({point.x, c.y, point.z});
  } else {
    _replayCam->fieldOfView = kOffsideCamFov;
    _replayCam->transform().SetPosition(point + kOffsideCamOffset);
    _replayCam->transform().LookAt(point);
  }
  if (_activeCam) _activeCam->SetEnabled(false);
  _replayCam->SetEnabled(true);
  SetupLighting(_replayCam);
}

void CameraController::ExitOffsideCam() {
  if (_replayCam) _replayCam->SetEnabled(false);
  if (_activeCam) _activeCam->SetEnabled(true);
  SetupLighting(_activeCam);
}

void CameraController::SetupLighting(Camera* cam) {
  Pitch* pitch = Game::pitch.get();
  platform::Light* light = pitch ? pitch->light : nullptr;
  if (!light) return;
  static constexpr Vector3 kFromNear{50, -30, 0}, kFromFar{130, -30, 0};
  if (Game::isNormalGame()) {
    if (Game::is2D()) light->transform().SetEulerAngles(kFlatLight);
    else light->transform().SetEulerAngles(cam && cam->transform().localPosition().z > 0 ? kFromFar : kFromNear);
  } else if (Game::isShootoutGame()) {
    GameSystem* s = system();
    Goal* goal = s ? s->activeGoal : nullptr;
    light->transform().SetEulerAngles(goal && goal->side == 2 ? kFromFar : kFromNear);
  }
}

void CameraController::OnFrame() {
  if (!Game::isActive()) return;
  UpdatePlayers();
  if (Game::isPaused() || Game::isPlayback() || !ball()) return;
  GameSystem* s = system();
  if (s && s->isShootoutModeActive()) {
    if (Game::isShootoutGame()) OnCameraMoving();
    return;
  }
  Vector3 t = AdjustFollowPoint(FollowPoint());
  UpdateLookAhead();
  float speed = moveSpeed * (s && s->isGameStop() ? kStoppedFollowShare : 1);
  Vector3 goal = t + _fwdDirection * _fwdDistance;
  MoveRig(goal, Rate(speed));
  if (_teleCam && _activeCam == _teleCam) MoveTeleCam({goal.x, 0, goal.z}, speed);
}

// The rig eases towards the goal point and settles to the ground, but holds an axis while the
// boundary box it would move towards is already in the ball camera's view.
void CameraController::MoveRig(Vector3 goal, float rate) {
  UpdateBoxes();
  Vector3 rig = transform().position();
  Vector3 next{rig.x + (goal.x - rig.x) * rate, rig.y * (1 - rate), rig.z + (goal.z - rig.z) * rate};
  if (_ballCam) {
    platform::Frustum view = platform::Frustum::FromCamera(*_ballCam);
    if ((next.x > rig.x && InView(boxXP, view)) || (next.x < rig.x && InView(boxXN, view))) next.x = rig.x;
    if ((next.z > rig.z && InView(boxZP, view)) || (next.z < rig.z && InView(boxZN, view))) next.z = rig.z;
  }
  transform().SetPosition(next);
}

// Level of detail from the camera's position and culling against its view, for every
// footballer who has played.
void CameraController::UpdatePlayers() {
  PlayerLoader* loader = PlayerLoader::current;
  if (!_activeCam || !loader || (!loader->cullActive && !loader->lodActive)) return;
  Vector3 eye = _activeCam->transform().position();
  platform::Frustum view = platform::Frustum::FromCamera(*_activeCam);
  for (Team* team : Team::teams)
    for (Player* p : team->allPlayers) {
      if (loader->lodActive) p->UpdateLod(eye);
      if (!loader->cullActive) continue;
      platform::SkinnedMeshRenderer* body = p->bodyRenderer.skinnedRenderer();
      p->UpdateCulling(!body || view.Intersects(body->bounds()));
    }
}

// Where the rig heads: the ball in play; at a stoppage the spot the restart is taken from once
// it is whistled or the ball is placed, else where the ball was when play stopped.
Vector3 CameraController::FollowPoint() const {
  GameSystem* s = system();
  const GameEvent* e = s ? s->lastEvent.get() : nullptr;
  if (!s || !e || s->isGameContinue()) return ball()->positionXZ();
  if (s->isExit()) return e->ballPosition;
  if (e->action == GameAction::ThrowIn || s->isTimeStarted || e->isBallReady) return e->ballPoint;
  return e->ballPosition;
}

// Corners, offsides and free kicks are framed 6 m towards the goal, goal kicks 5 m; until the
// taker of a penalty, offside or free kick is ready the rig stays where play stopped.
Vector3 CameraController::AdjustFollowPoint(Vector3 t) const {
  GameSystem* s = system();
  const GameEvent* e = s ? s->lastEvent.get() : nullptr;
  if (!e) return t;
  Vector3 d = e->goalDirection();
  if (s->IsAction(kRestartLeadTime, GameAction::Corner, GameAction::Offside, GameAction::Freekick))
    t += d * kSetPieceLead;
  else if (s->IsAction(kRestartLeadTime, GameAction::Out))
    t += d * kGoalKickLead;
  bool waiting = !e->isPlayerReady && platform::Time::time() - e->eventTime < kTakerWait;
  if (waiting && s->IsAction(GameAction::Penalty, GameAction::Offside, GameAction::Freekick)) t = e->ballPosition;
  return t;
}

// The look-ahead restarts from nothing whenever possession changes sides and builds up to
// about 4 m; at a kick-off it is none in a match and 10 m at once in attack-and-defend.
void CameraController::UpdateLookAhead() {
  Player* owner = ball()->owner();
  Team* team = owner ? owner->team : nullptr;
  Vector3 attack = team && team->goal ? team->goal->direction : Vector3(0);
  GameSystem* s = system();
  bool kickoff = (s && s->IsAction(GameAction::Centre)) ||
                 (ball()->isFree() && ball()->shot && ball()->shot->passType == PassType::Kickoff);
  if (kickoff) {
    if (Game::isAttackAndDefend()) {
      _fwdDistance = kAttackKickoffLookAhead;
      _fwdDirection = attack;
    } else if (Game::isMatch()) {
      _fwdDistance = 0;
      _fwdDirection = Vector3(0);
    }
  } else if (team && team->goal) {
    Vector3 d = attack - _fwdDirection;
    if (glm::dot(d, d) >= 1e-10f) {
      _fwdDistance = 0;
      _fwdDirection = attack;
    }
  }
  if (_fwdDistance < kLongestLookAhead) _fwdDistance += kLookAheadRate * platform::Time::deltaTime();
}
