#pragma once
#include <vector>

#include "data/Side.h"
#include "data/players/Foot.h"
#include "match/GameAction.h"
#include "match/GameState.h"
#include "platform/Math.h"

class Goal;
class Player;
class Team;

// One stoppage or restart of the match (kick-off, corner, throw-in, foul, shootout attempt ...),
// made by the rules driver and read by the footballers, officials, cameras and positioning.
class GameEvent {
 public:
  GameState state = GameState::None;
  GameAction action = GameAction::None;
  Side wing = Side::Center;
  Team* useTeam = nullptr;
  Team* otherTeam = nullptr;
  Player* usePlayer = nullptr;
  Player* actionPlayer = nullptr;
  Player* otherPlayer = nullptr;
  platform::Vector3 usePoint{0};
  platform::Vector3 runPoint{0};
  platform::Vector3 reverseRunPoint{0};
  platform::Vector3 ballPoint{0};
  platform::Vector3 helperPoint{0};
  platform::Vector3 ballPosition{0};
  bool isShoting = false;
  bool isShotStarting = false;
  bool isBallReady = false;
  bool isPlayerReady = false;
  float eventTime = 0;
  float recorderTime = 0;
  float playerReadyTime = 0;
  std::vector<Player*> wallPlayers;

  // Stamped now, at the ball's present position.
  GameEvent();

  // The goal attacked by the restart.
  Goal* targetGoal() const;
  float attackDistance() const;
  float distanceToGoal() const;
  platform::Vector3 goalDirection() const;
  platform::Vector3 ballDirection() const;

  // Turns usePoint about the ball for an angled run-up on the taker's stronger foot.
  void TurnUsePoint(Foot foot);
  // The point distance metres behind the ball, turned by angle to the foot's side.
  platform::Vector3 MakeUsePoint(Foot foot, float distance, float angle) const;
  platform::Vector3 GetWallPoint() const { return ballPoint + goalDirection() * 9.5f; }
};
