/*
 * Follows one kick from Start to its completion and files the result in the kicker's stats. Start
 * clears the previous kick's flags, sorts the kick into goal shot, cross or pass, and for a goal
 * shot projects the aim onto the rival goal. CompletePassTrace or CompleteShotTrace then settles
 * the end point, raises the counters and appends the record from GetInfo, so the end point must be
 * final before that call.
 */
#include "footballers/ShotTracer.h"

#include <algorithm>
#include <cmath>

#include "footballers/player/KickData.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/replay/Recorder.h"
#include "match/team/Team.h"
#include "platform/Time.h"
#include "ui/UIXP.h"

Ball* ShotTracer::ball() const { return Game::ball.get(); }

Player* ShotTracer::owner() const { return static_cast<Player*>(_owner); }

void ShotTracer::Start(const KickData& kick) {
  isActive = true;
  startTime = static_cast<float>(platform::Time::time());
  Recorder* recorder = Game::recorder.get();
  recordTime = recorder ? recorder->recordTime() : 0;
  onGoal = addPlayback = isCollided = isSuccess = isGoal = isBlocked = isPostCollided = false;
  collidedPoint = endPoint = platform::Vector3(0);
  collidedPlayer = nullptr;
  Ball* b = ball();
  startPoint = b ? b->position() : platform::Vector3(0);
  if (kick.shotType == ShotType::Goal) type = TraceType::GoalShot;
  else if (kick.isLob && kick.passType == PassType::Cross) type = TraceType::CrossShot;
  else type = TraceType::PassShot;
  action = PlaybackAction::Attempt;
  if (GameSystem* system = Game::system.get()) {
    // The first match wins; with none, or without a system, the action stays Attempt.
    if (system->IsAction(2, GameAction::Corner)) action = PlaybackAction::Corner;
    else if (system->IsAction(2, GameAction::Penalty)) action = PlaybackAction::Penalty;
    else if (system->IsAction(2, GameAction::Freekick)) action = PlaybackAction::Freekick;
  }
  // Passes and crosses stop here, with onGoal and addPlayback still false.
  if (type != TraceType::GoalShot || !b || !_owner || !_owner->team) return;
  Goal* goal = _owner->team->rivalGoal();
  platform::Vector3 hit;
  if (goal && goal->RaycastFrontPlane(b->positionXZ(), b->shot->shotDirectionXZ, hit)) {
    goalPoint = hit;
    // An aim 5 away from the goal's position is not on goal but is near enough for a playback.
    float d = glm::length(hit - goal->position);
    onGoal = d < 3.8f;
    addPlayback = d < 6;
  }
}

void ShotTracer::CompletePassTrace() {
  isActive = false;
  if (Ball* b = ball()) endPoint = b->position();
  if (!_owner) return;
  PlayerMatchStats& stats = _owner->stats;
  if (isCrossShot()) {
    stats.crosses += 1;
    if (isSuccess) stats.crossesComp += 1;
  } else {
    stats.passes += 1;
    if (isSuccess) stats.passesComp += 1;
  }
  stats.shootouts.push_back(GetInfo());
}

void ShotTracer::CompleteShotTrace() {
  isActive = false;
  Ball* b = ball();
  // The zero vector stands for a point not set, as Start leaves it.
  bool touched = collidedPoint != platform::Vector3(0);
  if (endPoint == platform::Vector3(0)) {
    if (touched) {
      endPoint = collidedPoint;
      isBlocked = !isPostCollided;
      // A block cuts the flight short, so the end keeps the touch height but takes x and z from
      // goalPoint.
      if (isBlocked) endPoint = {goalPoint.x, collidedPoint.y, goalPoint.z};
    } else if (b) {
      endPoint = b->position();
    }
  }
  // These limits are wider than the 2.3 and 3.5 of a successful shot, which is clamped again
  // below.
  if (isPostCollided) ClampEnd(2.72f, 3.92f);
  if (!_owner) return;
  PlayerMatchStats& stats = _owner->stats;
  if (isSuccess) {
    stats.onTarget += 1;
    // A goal earns its own points where it is scored.
    if (!isGoal && _owner->team && _owner->team->isUserTeam()) UIXP::AddXP(Points::Shot);
    ClampEnd(2.3f, 3.5f);
  } else if (!isBlocked && endPoint.y < 2.35f && std::fabs(endPoint.z) < 3.55f) {
    // A miss is always drawn outside the posts.
    endPoint.z = endPoint.z > 0 ? 3.55f : -3.55f;
  }
  Recorder* recorder = Game::recorder.get();
  // Goals, blocks and aims too far from the goal add no playback here.
  if (recorder && Game::isNormalGame() && !isGoal && !isBlocked && addPlayback) {
    int minute = b && b->shot ? b->shot->minute : 0;
    recorder->AddPlayback(recordTime, minute, action, PlaybackResult::None, owner(), nullptr);
  }
  // A block is credited to a rival outfield player, not to a teammate or a goalkeeper.
  if (isCollided && !isGoal && collidedPlayer && collidedPlayer->team != _owner->team && !collidedPlayer->isGoalkeeper())
    collidedPlayer->stats.blockeds += 1;
  stats.shots += 1;
  stats.shootouts.push_back(GetInfo());
}

void ShotTracer::ClampEnd(float maxHeight, float maxZ) {
  endPoint.y = std::min(endPoint.y, maxHeight);
  endPoint.z = std::clamp(endPoint.z, -maxZ, maxZ);
}

ShootoutInfo ShotTracer::GetInfo() const {
  ShootoutInfo info;
  // Counted before the record is appended, so his first kick gets id 1.
  info.id = _owner ? static_cast<int>(_owner->stats.shootouts.size()) + 1 : 1;
  info.player = owner();
  info.side = _owner && _owner->team ? _owner->team->side : 0;
  info.type = type;
  info.isSuccess = isSuccess;
  info.isGoal = isGoal;
  info.isBlocked = isBlocked;
  info.shotPoint = startPoint;
  info.targetPoint = endPoint;
  return info;
}
