#pragma once
#include "platform/Component.h"

namespace platform {
class MeshRenderer;
}
class Ball;
class GameSystem;
class Goal;
class Player;
class Team;

// A marker of the match scene at the goal the user's side attacks. It hides itself before its
// first frame and is never seen; it tells the developer what the user attacks.
class GoalTarget : public platform::Component {
 public:
  static GoalTarget* current;
  // Start-up state again: none.
  static void Reset() { current = nullptr; }

  platform::MeshRenderer* renderer() const { return _renderer; }
  Ball* ball() const;
  GameSystem* system() const;
  Team* userTeam() const;
  // The goal the user's side attacks, and its keeper.
  Goal* goal() const;
  Player* goalkeeper() const;
  Player* ballOwner() const;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  platform::MeshRenderer* _renderer = nullptr;
};
