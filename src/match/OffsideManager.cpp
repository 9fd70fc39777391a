/*
 * Moves a live offside line every frame, freezes it at a kick together with the kicker's
 * team-mates beyond it, and reports one of them once he comes close to the ball. StartCheckOffside
 * takes that snapshot, OnFrame runs OnCheckOffside while the check is on, and DoOffside ends it.
 * The review reuses the snapshot: OnStartPlayback poses the players and the ball and places the
 * markers, OnFrame grows the plane, and OnStopPlayback hides everything.
 */
#include "match/OffsideManager.h"

#include <algorithm>
#include <cmath>

#include "footballers/player/Player.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/replay/Recorder.h"
#include "match/team/PositionManager.h"
#include "match/team/Team.h"
#include "platform/ContentReader.h"
#include "platform/MeshRenderer.h"
#include "platform/Rigidbody.h"
#include "platform/SceneObject.h"
#include "platform/Texture.h"
#include "platform/Time.h"
#include "platform/Transform.h"

using platform::Vector3;

OffsideManager* OffsideManager::current = nullptr;

GameSystem* OffsideManager::system() const { return Game::system.get(); }
Ball* OffsideManager::ball() const { return Game::ball.get(); }

namespace {
// The review's colours: the plane, the defenders' line and the attacker's line.
constexpr platform::Color kPlaneColor{0.35f, 0.6f, 1, 0.35f};
constexpr platform::Color kDefenderLineColor{1, 1, 1, 1};
constexpr platform::Color kAttackerLineColor{1, 0.25f, 0.2f, 1};
// Without a pitch the review spans this width (m).
constexpr float kDefaultPitchWidth = 68;

void Show(platform::MeshRenderer* r, bool show) {
  if (r) r->object().SetActive(show);
}

// Puts a line or the plane across the pitch at x, its local z along the attack direction.
void PlaceAcross(platform::MeshRenderer* r, float x, float z, Vector3 forward, float width, float depthScale) {
  if (!r) return;
  platform::Transform& t = r->transform();
  t.SetPosition({x, 0, z});
  // A forward with almost no length on the ground gives no heading, so the marker then faces along
  // +x.
  t.SetForward(VectorXZ::Magnitude(forward) > 1e-5f ? forward : Vector3(1, 0, 0));
  t.SetLocalScale({width, 1, depthScale});
}
}  // namespace

void OffsideManager::Read(const platform::ContentReader& r) {
  r.Ref("line", line);
  r.Ref("plane", plane);
  r.Ref("lineDef", lineDef);
  r.Ref("lineOff", lineOff);
}

void OffsideManager::OnCreate() {
  current = this;
  if (plane) {
    plane->propertyBlock.SetTexture("_MainTex", platform::Texture::White());
    plane->propertyBlock.SetColor("_Color", kPlaneColor);
  }
  if (lineDef) lineDef->propertyBlock.SetColor("_Color", kDefenderLineColor);
  if (lineOff) lineOff->propertyBlock.SetColor("_Color", kAttackerLineColor);
  for (platform::MeshRenderer* r : {line, plane, lineDef, lineOff}) Show(r, false);
}

void OffsideManager::SetLinePosition(Vector3 value) {
  _line.x = value.x;
  if (line) {
    Vector3 p = line->transform().position();
    line->transform().SetPosition({value.x, p.y, p.z});
  }
}

float OffsideManager::PitchWidth() const {
  Pitch* pitch = Game::pitch.get();
  return pitch ? pitch->halfWidth * 2 : kDefaultPitchWidth;
}

void OffsideManager::OnDestroy() {
  // Clears the pointer only if it is still this one, so a manager destroyed late does not
  // unregister its successor.
  if (current == this) current = nullptr;
}

Vector3 OffsideManager::GetOffsidePoint(const Team& defendTeam) const {
  Goal* g = defendTeam.goal;
  // Without a goal to measure from, the line stays where it is.
  if (!g) return _line;
  Pitch* pitch = Game::pitch.get();
  Ball* b = ball();
  float d = pitch ? pitch->halfLength : 52.5f;
  if (b) d = std::min(d, g->DistanceX(b->position()));
  // The smallest distance wins: with the ball 30 m from the goal and the deepest outfielder at 22,
  // the line lies 22 m out; a ball at 15 pulls it to 15. The goalkeeper is skipped even when he
  // has come out past his defenders.
  for (const Player* p : defendTeam.players)
    if (!p->isGoalkeeper()) d = std::min(d, g->DistanceX(p->position()));
  return g->position + g->directions.forward * d;
}

void OffsideManager::StartCheckOffside(Player* shotOwner) {
  // Emptied before the early returns, so a kick without an owner or team leaves no list from the
  // previous one.
  _players.clear();
  _checkOffside = false;
  if (!shotOwner || !shotOwner->team) return;
  _team = shotOwner->team;
  _shotOwner = shotOwner;
  shotOwner->UpdateActionPoint();
  Ball* b = ball();
  _ballPosition = b ? b->position() : Vector3(0);
  // The live line goes on following the ball and the defenders, so the check and the review need
  // this copy from the moment of the kick.
  _linePosition = _line;
  Recorder* rec = Game::recorder.get();
  _recordTime = rec ? rec->recordTime() : 0;
  PositionManager* pm = _team->pm;
  if (!pm) return;
  for (Player* p : _team->players) {
    if (p == shotOwner) continue;
    Vector3 back = p->directions().back;
    // Tests a point slightly behind the player instead of his own place, so one level with the
    // line is not listed.
    if (!pm->InOffsideArea(p->position() + back * kLevelTolerance)) continue;
    // OnStartPlayback later puts the offside player back at the x of this action point.
    p->UpdateActionPoint();
    _players.push_back(p);
  }
  _checkOffside = !_players.empty();
}

bool OffsideManager::IsOffsidePlayer(const Player* player) const {
  return player && std::find(_players.begin(), _players.end(), player) != _players.end();
}

void OffsideManager::DoOffside(Player* player) {
  // Switched off first, so the next frame cannot raise the event again. The event carries the
  // recorder's time at the kick, not at the call.
  _checkOffside = false;
  _offsidePlayer = player;
  if (GameSystem* s = system()) s->CreateOffsideEvent(player, _recordTime);
}

Player* OffsideManager::GetNearBallPlayer() const {
  Ball* b = ball();
  if (!b) return nullptr;
  Player* nearest = nullptr;
  float best = 0;
  for (Player* p : _players) {
    float d = glm::length(p->position() - b->position());
    if (!nearest || d < best) {
      nearest = p;
      best = d;
    }
  }
  return nearest;
}

void OffsideManager::OnFrame() {
  if (plane && plane->object().activeSelf() && _planeSize < _maxPlaneSize) {
    // Unscaled time keeps the plane growing when game time is slowed or stopped. From 0.1 m to
    // 16.6 m takes 0.55 s at 30 m/s.
    SetPlaneSize(_planeSize + kPlaneGrowSpeed * platform::Time::unscaledDeltaTime());
    // The overshoot is cut back to the exact length, which also makes the outer condition false,
    // so the attacker's line is revealed once.
    if (_planeSize >= _maxPlaneSize) {
      SetPlaneSize(_maxPlaneSize);
      Show(lineOff, true);
    }
  }
  GameSystem* s = system();
  Recorder* rec = Game::recorder.get();
  Player* holder = ball() ? ball()->owner() : nullptr;
  Team* attackers = holder ? holder->team : nullptr;
  // Runs before the pause and playback test below, so the line moves then too. With no ball owner
  // it keeps its last place.
  if (attackers && attackers->rivalTeam) SetLinePosition(GetOffsidePoint(*attackers->rivalTeam));
  if (!s || !s->isActive || Game::isPaused() || (rec && rec->isPlayback()) || !_checkOffside) return;
  OnCheckOffside();
}

void OffsideManager::OnCheckOffside() {
  GameSystem* s = system();
  Ball* b = ball();
  if (!s || !b) return;
  Player* owner = b->owner();
  // The check survives only while the owner is the kicker, as when his pass is still under way, or
  // a listed player.
  if (s->isGameStop() || !owner || owner->team != _team || (owner != _shotOwner && !IsOffsidePlayer(owner))) {
    _checkOffside = false;
    return;
  }
  float kickTime = b->shot ? b->shot->time : 0;
  // Too early or too high only postpones the call: the check stays on and is tried again next
  // frame. After a kick at 12.0 s nothing is called until past 12.4 s.
  if (static_cast<float>(platform::Time::time()) <= kickTime + kCallDelay || b->height() >= kCallHeight) return;
  Player* p = GetNearBallPlayer();
  // The nearest player is picked by full distance, but the reach is measured on the ground, so the
  // ball's height does not count against it.
  if (p && VectorXZ::Distance(p->position(), b->position()) < kCallReach) DoOffside(p);
}

// ---- the review ----

void OffsideManager::OnStartPlayback() {
  Show(plane, true);
  Show(lineDef, true);
  Show(lineOff, false);
  Team* defenders = _team ? _team->rivalTeam : nullptr;
  if (defenders) CorrectPlayerPositions(*defenders, _linePosition);
  Pitch* pitch = Game::pitch.get();
  float z = pitch ? pitch->centrePoint.z : 0;
  Vector3 forward = _offsidePlayer ? _offsidePlayer->directions().forward : Vector3(1, 0, 0);
  PlaceAcross(lineDef, _linePosition.x, z, forward, PitchWidth(), 1);
  if (Ball* b = ball()) {
    // Kinematic, so physics does not carry the ball away from the place set next.
    if (b->rigidbody) b->rigidbody->SetIsKinematic(true);
    b->SetPosition(Geom::MovePoint(_ballPosition, b->position(), kBallReviewOffset));
  }
  for (Player* p : {_shotOwner, _offsidePlayer}) {
    if (!p) continue;
    Vector3 at = p->position();
    // Only x returns to the action point; z stays as replayed and the height becomes 0.
    p->SetPosition({p->actionPoint.x, 0, at.z});
  }
  if (_offsidePlayer) {
    _offsidePlayer->SetDirection(_offsidePlayer->GetAttackDirection());
    Goal* rival = _offsidePlayer->rivalGoal();
    // Starts from the body, so missing bones still give a line. With the goal at x 52.5, the body
    // at 30 and the feet at 29.8 and 30.4, the line goes to 30.4, the foot nearest the goal.
    float footX = _offsidePlayer->position().x;
    for (platform::Transform* foot : {_offsidePlayer->bones.leftFoot, _offsidePlayer->bones.rightFoot}) {
      if (!foot || !rival) continue;
      float x = foot->position().x;
      if (std::fabs(rival->position.x - x) < std::fabs(rival->position.x - footX)) footX = x;
    }
    PlaceAcross(lineOff, footX, z, forward, PitchWidth(), 1);
    _maxPlaneSize = rival ? std::fabs(rival->position.x - _linePosition.x) : 0;
  } else {
    // With no offside player the starting size already exceeds this limit, so the plane never
    // grows and the attacker's line stays hidden.
    _maxPlaneSize = 0;
  }
  SetPlaneSize(kPlaneStartSize);
}

void OffsideManager::OnStopPlayback() {
  Show(plane, false);
  Show(lineDef, false);
  Show(lineOff, false);
  _planeSize = _maxPlaneSize = 0;
}

void OffsideManager::CorrectPlayerPositions(Team& team, Vector3 linePos) {
  Goal* own = team.goal;
  if (!own) return;
  float lineDistance = own->DistanceX(linePos);
  for (Player* p : team.players) {
    if (p->isGoalkeeper() || own->DistanceX(p->position()) >= lineDistance) continue;
    Vector3 at = p->position();
    p->SetPosition({linePos.x, 0, at.z});
  }
}

// The plane starts at the line and reaches size metres toward the goal.
void OffsideManager::SetPlaneSize(float size) {
  _planeSize = size;
  if (!plane) return;
  Pitch* pitch = Game::pitch.get();
  float z = pitch ? pitch->centrePoint.z : 0;
  Vector3 forward = _offsidePlayer ? _offsidePlayer->directions().forward : Vector3(1, 0, 0);
  // The position is the plane's middle, hence half the size: from a line at x 30 with forward +x,
  // a size of 10 puts it at 35, covering 30 to 40.
  PlaceAcross(plane, _linePosition.x + forward.x * size * 0.5f, z, forward, PitchWidth(), size);
}
