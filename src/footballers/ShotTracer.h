#pragma once
#include "footballers/ShootoutInfo.h"
#include "footballers/TraceType.h"
#include "match/replay/PlaybackAction.h"
#include "platform/Math.h"

class Ball;
class BasePlayer;
class KickData;
class Player;

// Follows a footballer's last pass, cross or shot until its outcome is known, then books it in
// his match statistics.
class ShotTracer {
 public:
  explicit ShotTracer(BasePlayer* owner) : _owner(owner) {}

  bool isActive = false;
  TraceType type = TraceType::PassShot;
  PlaybackAction action = PlaybackAction::Attempt;
  float startTime = 0;
  float recordTime = 0;
  platform::Vector3 startPoint{0};
  platform::Vector3 collidedPoint{0};
  Player* collidedPlayer = nullptr;
  bool onGoal = false;
  bool addPlayback = false;
  bool isCollided = false;
  bool isSuccess = false;
  bool isGoal = false;
  bool isBlocked = false;
  bool isPostCollided = false;
  platform::Vector3 endPoint{0};
  platform::Vector3 goalPoint{0};

  Player* owner() const;
  Ball* ball() const;
  bool isPassShot() const { return type == TraceType::PassShot; }
  bool isCrossShot() const { return type == TraceType::CrossShot; }
  bool isGoalShot() const { return type == TraceType::GoalShot; }

  void Start(const KickData& kick);
  void Stop() { isActive = false; }
  // Books a finished pass or cross.
  void CompletePassTrace();
  // Books a finished shot at goal: on target, blocked, its drawn end point and replay bookmark.
  void CompleteShotTrace();
  ShootoutInfo GetInfo() const;

 private:
  // Limits the drawn end point to a height and to |z| (the goals are centred on z = 0).
  void ClampEnd(float maxHeight, float maxZ);

  BasePlayer* _owner;
};
