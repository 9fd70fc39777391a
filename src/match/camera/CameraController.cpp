#include "match/camera/CameraController.h"

#include <algorithm>

#include "data/GameSettings.h"
#include "footballers/PlayerLoader.h"
#include "footballers/player/Player.h"
#include "match/Game.h"
#include "match/GameEvent.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/team/Team.h"
#include "platform/Camera.h"
#include "platform/ContentReader.h"
#include "platform/Frustum.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/Time.h"

using platform::Vector3;

Ball* CameraController::ball() const { return Game::ball.get(); }

GameSystem* CameraController::system() const { return Game::system.get(); }

void CameraController::Read(const platform::ContentReader& r) { r.Get("moveSpeed", moveSpeed); }

void CameraController::OnCreate() {
  Game::cam = this;
  if (platform::Transform* t = transform().Find("ballCam")) _ballCam = t->object().GetComponent<platform::Camera>();
  if (!_ballCam) _ballCam = object().GetComponentInChildren<platform::Camera>(true);
  _activeCam = _ballCam;
}

void CameraController::OnStart() {
  float height = GameSettings::data ? GameSettings::data->GetCameraHeight(CameraType::Ball) : 24;
  SetCamHeight(height);
  CentrePosition(false);
}

void CameraController::SetCamHeight(float height) {
  if (!_ballCam || height <= 2) return;
  _ballCam->fieldOfView = height - 2;
  _ballCam->transform().SetLocalPosition({0, height, -44 * height / (height - 2)});
  _ballCam->transform().LookAt(transform().position());
  SetCamPosition(transform().position());
}

void CameraController::SetCamPosition(Vector3 v) { transform().SetPosition({v.x, 0, v.z}); }

void CameraController::CentrePosition(bool isKickoff) {
  _fwdDistance = 0;
  _fwdDirection = Vector3(0);
  transform().SetRotation(platform::Quaternion(1, 0, 0, 0));
  transform().SetPosition(Vector3(0));
  bool flat = GameSettings::data && GameSettings::data->viewMode == ViewMode::D2;
  if (isKickoff) transform().SetPosition(flat ? Vector3(0, 10, 0) : Vector3(0, 8, -16));
  else OnValidateTransform();
}

void CameraController::OnValidateTransform() { transform().SetPosition(transform().position() + Vector3(0, 0, -0.1f)); }

void CameraController::OnFrame() {
  if (!Game::isActive()) return;
  UpdatePlayers();
  if (Game::isPaused() || Game::isPlayback() || !ball()) return;
  GameSystem* s = system();
  if (s && s->isShootoutModeActive()) return;
  UpdateLookAhead();
  float speed = moveSpeed * (s && s->isGameStop() ? 0.6f : 1);
  float rate = std::clamp(speed * platform::Time::deltaTime(), 0.0f, 1.0f);
  Vector3 rig = transform().position();
  Vector3 goal = FollowPoint() + _fwdDirection * _fwdDistance;
  transform().SetPosition({rig.x + (goal.x - rig.x) * rate, rig.y * (1 - rate), rig.z + (goal.z - rig.z) * rate});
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

// The look-ahead restarts from nothing whenever possession changes sides and builds up to
// about 4 m.
void CameraController::UpdateLookAhead() {
  Player* owner = ball()->owner();
  Team* team = owner ? owner->team : nullptr;
  if (team && team->goal) {
    Vector3 attack = team->goal->direction;
    Vector3 d = attack - _fwdDirection;
    if (glm::dot(d, d) >= 1e-10f) {
      _fwdDistance = 0;
      _fwdDirection = attack;
    }
  }
  if (_fwdDistance < 4) _fwdDistance += 5 * platform::Time::deltaTime();
}
