#pragma once
#include <memory>

#include "data/CardType.h"
#include "match/Whistle.h"
#include "match/officials/BaseReferee.h"
#include "platform/Routine.h"

class GameEvent;
class Player;
class Team;

// A match official's behaviour: his frame step, the match flow's calls (whistle, flag, goal,
// end of half, foul and card), his timed steps, and where he goes and looks (follow-play
// points, restart spots and shootout spots).
class Referee : public BaseReferee {
 public:
  // Within this distance of the booked player the referee shows the card, metres; farther off
  // he walks to kCardWalkDistance of him first.
  static constexpr float kCardDistance = 10;
  static constexpr float kCardWalkDistance = 9;
  // The whistle's hand signal lasts these many seconds.
  static constexpr float kWhistleEndTime = 2.3f;
  static constexpr float kWhistleLongTime = 1.6f;
  static constexpr float kWhistleShortTime = 1.3f;

  // Match flow calls.
  void OnGameContinue();
  void OnGoal();
  void OnEndHalf();
  void OnFoul(Player* player, CardType card);
  void PlayWhistle(HandSignal signal, Whistle whistle);
  void StartFlagSignal();
  void OnShotOut();
  void OnShootout();
  void OnSystemEvent(const GameEvent& evnt);

  // Timed steps on scaled time.
  void SetAction(MoveAction action, float time);
  void EndHandSignal(float time);
  void EndFlagSignal(MoveAction action, float time);
  void GoTarget(platform::Vector3 target, float time);
  platform::Routine ShowCard(Player* player, CardType card);

  // Where he goes and looks.
  platform::Vector3 GetMoveTarget() const;
  platform::Vector3 GetPositioningPoint() const;
  platform::Vector3 GetEscapePoint(platform::Vector3 target) const;
  platform::Vector3 GetBodyTarget() const;
  platform::Vector3 GetHeadTarget() const;
  // The mean position of the team's defenders outside the wall, else of its midfielders; the
  // target goal's centre when it has neither.
  platform::Vector3 GetDefenceCenter(const Team& team) const;

  void OnFrame() override;
  void OnAfterAnimation() override;

 private:
  // The team's defence line: its last outfield player towards its own goal; the midfield line:
  // the mean of its midfielders (of its outfield players without midfielders).
  static platform::Vector3 DefenceLine(const Team& team);
  static platform::Vector3 MidfieldLine(const Team& team);
  static platform::Vector3 AttackPoint(const GameSystem& s);
  platform::Vector3 GetAssistantPoint(const GameSystem& s, platform::Vector3 attack) const;
  platform::Vector3 GetCentralPoint(const GameSystem& s, platform::Vector3 attack) const;
  void PlaceAssistant(const GameEvent& e);
  void PlaceCentral(const GameEvent& e);
  static float AlongPitch(const Goal& goal, platform::Vector3 p);

  platform::RoutineHandle _cardRoutine{};
};
