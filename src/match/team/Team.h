#pragma once
#include <vector>

#include "data/TeamData.h"
#include "data/TeamMatchStats.h"
#include "foundation/Ref.h"
#include "platform/Component.h"

class AreaData;
class Goal;
class Player;

// One side of the match: its record and statistics, its footballers, and the goal and zones it
// defends in the current half. Registers itself in teams and as home or away, user or computer.
class Team : public platform::Component {
 public:
  static Team* homeTeam;
  static Team* awayTeam;
  static Team* userTeam;
  static Team* computerTeam;
  static std::vector<Team*> teams;

  int id = 0;
  Team* rivalTeam = nullptr;
  Ref<TeamData> data;
  Ref<TeamMatchStats> stats;
  std::vector<Player*> players;
  std::vector<Player*> allPlayers;
  int side = 0;
  Goal* goal = nullptr;
  AreaData* area = nullptr;
  Player* goalkeeper = nullptr;

  bool isHomeTeam() const { return _isHomeTeam; }
  bool isAwayTeam() const { return !_isHomeTeam; }
  bool isUserTeam() const { return _isUserTeam; }
  bool isComputerTeam() const { return !_isUserTeam; }
  Goal* rivalGoal() const { return rivalTeam ? rivalTeam->goal : nullptr; }
  AreaData* rivalArea() const { return rivalTeam ? rivalTeam->area : nullptr; }

  // Before the match scene loads: a new empty list of teams.
  static void Initialize();

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  bool _isHomeTeam = false;
  bool _isUserTeam = false;
};
