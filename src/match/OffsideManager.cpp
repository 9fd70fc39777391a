#include "match/OffsideManager.h"

#include <algorithm>
#include <cmath>

#include "footballers/player/Player.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/replay/Recorder.h"
#include "match/team/PositionManager.h"
#include "match/team/Team.h"
#include "platform/Time.h"

using platform::Vector3;

OffsideManager* OffsideManager::current = nullptr;

GameSystem* OffsideManager::system() const { return Game::system.get(); }
Ball* OffsideManager::ball() const { return Game::ball.get(); }

void OffsideManager::OnCreate() { current = this; }

void OffsideManager::OnDestroy() {
  if (current == this) current = nullptr;
}

Vector3 OffsideManager::GetOffsidePoint(const Team& defendTeam) const {
  Goal* g = defendTeam.goal;
  if (!g) return _line;
  Pitch* pitch = Game::pitch.get();
  Ball* b = ball();
  float d = pitch ? pitch->halfLength : 52.5f;
  if (b) d = std::min(d, g->DistanceX(b->position()));
  for (const Player* p : defendTeam.players)
    if (!p->isGoalkeeper()) d = std::min(d, g->DistanceX(p->position()));
  return g->position + g->directions.forward * d;
}

void OffsideManager::StartCheckOffside(Player* shotOwner) {
  _players.clear();
  _checkOffside = false;
  if (!shotOwner || !shotOwner->team) return;
  _team = shotOwner->team;
  _shotOwner = shotOwner;
  shotOwner->UpdateActionPoint();
  Ball* b = ball();
  _ballPosition = b ? b->position() : Vector3(0);
  _linePosition = _line;
  Recorder* rec = Game::recorder.get();
  _recordTime = rec ? rec->recordTime() : 0;
  PositionManager* pm = _team->pm;
  if (!pm) return;
  for (Player* p : _team->players) {
    if (p == shotOwner) continue;
    Vector3 back = p->directions().back;
    if (!pm->InOffsideArea(p->position() + back * kLevelTolerance)) continue;
    p->UpdateActionPoint();
    _players.push_back(p);
  }
  _checkOffside = !_players.empty();
}

bool OffsideManager::IsOffsidePlayer(const Player* player) const {
  return player && std::find(_players.begin(), _players.end(), player) != _players.end();
}

void OffsideManager::DoOffside(Player* player) {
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
  GameSystem* s = system();
  Recorder* rec = Game::recorder.get();
  Player* holder = ball() ? ball()->owner() : nullptr;
  Team* attackers = holder ? holder->team : nullptr;
  if (attackers && attackers->rivalTeam) SetLinePosition(GetOffsidePoint(*attackers->rivalTeam));
  if (!s || !s->isActive || Game::isPaused() || (rec && rec->isPlayback()) || !_checkOffside) return;
  OnCheckOffside();
}

void OffsideManager::OnCheckOffside() {
  GameSystem* s = system();
  Ball* b = ball();
  if (!s || !b) return;
  Player* owner = b->owner();
  if (s->isGameStop() || !owner || owner->team != _team || (owner != _shotOwner && !IsOffsidePlayer(owner))) {
    _checkOffside = false;
    return;
  }
  float kickTime = b->shot ? b->shot->time : 0;
  if (static_cast<float>(platform::Time::time()) <= kickTime + kCallDelay || b->height() >= kCallHeight) return;
  Player* p = GetNearBallPlayer();
  if (p && VectorXZ::Distance(p->position(), b->position()) < kCallReach) DoOffside(p);
}
