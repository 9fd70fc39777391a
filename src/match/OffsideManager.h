#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class MeshRenderer;
}
class Ball;
class GameSystem;
class Player;
class Team;

// The match's keeper of the offside rule: the attacking side's offside line, the team-mates of
// a kicker who stand beyond it at the kick, and the call once one of them comes to play the
// ball. An onside team-mate taking the ball, a change of possession or a stop of play ends the
// check. In the frozen review of the pass it draws the defenders' line, a plane growing from it
// toward the goal and the line at the attacker's foot.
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
  // The review plane starts this long (m) and grows this fast (m per real second).
  static constexpr float kPlaneStartSize = 0.1f;
  static constexpr float kPlaneGrowSpeed = 30;
  // At the review the ball is shown this far (m) from its place at the kick.
  static constexpr float kBallReviewOffset = 0.5f;

  // The live line (hidden: only its position counts) and the review's plane, defenders' line and
  // attacker's line; each may be missing.
  platform::MeshRenderer* line = nullptr;
  platform::MeshRenderer* plane = nullptr;
  platform::MeshRenderer* lineDef = nullptr;
  platform::MeshRenderer* lineOff = nullptr;

  GameSystem* system() const;
  Ball* ball() const;
  // The live line: only its x is set.
  platform::Vector3 linePosition() const { return _line; }
  void SetLinePosition(platform::Vector3 value);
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

  // The review at the replayed moment of the kick, and its end.
  void OnStartPlayback();
  void OnStopPlayback();
  // Every outfield player of team deeper than the line along x is moved onto it.
  void CorrectPlayerPositions(Team& team, platform::Vector3 linePos);
  // The review plane's length (m) and the length it grows to.
  float planeSize() const { return _planeSize; }
  float maxPlaneSize() const { return _maxPlaneSize; }

  void Read(const platform::ContentReader& r) override;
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
  float _planeSize = 0;
  float _maxPlaneSize = 0;

  void SetPlaneSize(float size);
  float PitchWidth() const;
};
