#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class Ball;
class GameSystem;
class Player;
class Team;

// The match's keeper of the offside rule: the attacking side's offside line, the team-mates of
// a kicker who stand beyond it at the kick, and the call once one of them comes to play the
// ball. An onside team-mate taking the ball, a change of possession or a stop of play ends the
// check.
class OffsideManager : public platform::Component {
 public:
  static OffsideManager* current;
  static void Reset() { current = nullptr; }

  // A listed player is called once the ball has been away this long (s), is lower than the
  // height (m) and he is within the reach (m) of it.
  static constexpr float kCallDelay = 0.4f;
  static constexpr float kCallHeight = 2.5f;
  static constexpr float kCallReach = 1.5f;
  // A team-mate must stand this far (m) beyond the line to be listed.
  static constexpr float kLevelTolerance = 0.1f;

  GameSystem* system() const;
  Ball* ball() const;
  // The live line: only its x is set.
  platform::Vector3 linePosition() const { return _line; }
  void SetLinePosition(platform::Vector3 value) { _line.x = value.x; }
  // The line at the kick while a check runs, else the live line.
  platform::Vector3 validLinePosition() const { return _checkOffside ? _linePosition : _line; }
  bool checkOffside() const { return _checkOffside; }
  bool isActive() const { return _checkOffside; }
  Player* offsidePlayer() const { return _offsidePlayer; }
  const std::vector<Player*>& players() const { return _players; }

  // The line nearest the defending goal among the halfway line, the ball and the last outfield
  // defender.
  platform::Vector3 GetOffsidePoint(const Team& defendTeam) const;
  // After a pass or a shot: lists the kicker's team-mates beyond the line.
  void StartCheckOffside(Player* shotOwner);
  bool IsOffsidePlayer(const Player* player) const;
  void DoOffside(Player* player);
  // The listed player nearest the ball; the first on a tie.
  Player* GetNearBallPlayer() const;
  void OnCheckOffside();

  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;

 private:
  Team* _team = nullptr;
  bool _checkOffside = false;
  float _recordTime = 0;
  platform::Vector3 _ballPosition{0};
  platform::Vector3 _linePosition{0};
  platform::Vector3 _line{0};
  Player* _shotOwner = nullptr;
  Player* _offsidePlayer = nullptr;
  std::vector<Player*> _players;
};
