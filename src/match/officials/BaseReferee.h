#pragma once
#include <string>

#include "data/CardType.h"
#include "footballers/PlayerRenderer.h"
#include "match/GameAction.h"
#include "match/officials/FlagSignal.h"
#include "match/officials/Hand.h"
#include "match/officials/HandSignal.h"
#include "match/officials/MoveAction.h"
#include "match/officials/RefereeType.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class Animator;
class Transform;
}  // namespace platform
class Ball;
class GameSettings;
class GameSystem;
class Goal;
class LookController;
class OffsideManager;
class Player;
class Referee;
class RefereeMotor;
class Team;

// One match official's data and his common operations: his parts and hand objects, his spawn
// values and run bounds, the hand and flag signals, and the move action that drives his feet.
class BaseReferee : public platform::Component {
 public:
  // A card or the whistle leaves the hand this long after the arm comes down, seconds.
  static constexpr float kCardHideDelay = 0.6f;
  static constexpr float kCardShowDelay = 0.5f;
  static constexpr float kFlagResetDelay = 0.5f;
  // The centre referee's run ends this far in front of each goal line, metres.
  static constexpr float kRunEndDistance = 22;

  platform::Animator* animator = nullptr;
  RefereeMotor* motor = nullptr;
  LookController* lc = nullptr;
  PlayerRenderer bodyRenderer;
  PlayerRenderer shadowRenderer;
  PlayerRenderer headRenderer;
  PlayerRenderer wristbandL;
  PlayerRenderer wristbandR;
  platform::Transform* head = nullptr;
  platform::Transform* leftHand = nullptr;
  platform::Transform* rightHand = nullptr;
  platform::SceneObject* flag = nullptr;
  platform::SceneObject* pipe = nullptr;
  platform::SceneObject* redCard = nullptr;
  platform::SceneObject* yellowCard = nullptr;
  RefereeType type = RefereeType::Center;
  platform::Vector3 initialPoint{0};
  platform::Vector3 initialDirection{0, 0, 1};
  platform::Vector3 minPoint{0};
  platform::Vector3 maxPoint{0};
  platform::Vector3 cornerPoint{0};
  Goal* goal = nullptr;
  bool isCardAction = false;
  Player* cardPlayer = nullptr;

  bool isCentral() const { return type == RefereeType::Center; }
  bool isSide() const { return type == RefereeType::Side; }
  // An assistant's: the side defending his goal; the centre referee's: the ball's last owner's.
  Team* team() const;
  Ball* ball() const;
  GameSystem* system() const;
  OffsideManager* offside() const;
  bool isHandSignalActive() const;
  bool isFlagSignalActive() const;
  platform::Vector3 position() const;
  void SetPosition(platform::Vector3 value);
  platform::Vector3 direction() const;
  void SetDirection(platform::Vector3 value);
  MoveAction moveAction() const { return _moveAction; }
  HandSignal handSignal() const;
  FlagSignal flagSignal() const;
  platform::Vector3 destinationPoint() const { return _destinationPoint; }

  // Once the creator has set the spawn values: registration, parts and hand objects.
  void Initialize();
  // The match forgets him: no foul is handed to an official who has gone.
  void OnDestroy() override;
  // "pipe", "rcard" or "ycard" shows that hand object and hides the others; anything else
  // hides all three.
  void ShowObj(const std::string& objName);
  void HideObj() { ShowObj(""); }
  void ShowRedCard() { ShowObj("rcard"); }
  void ShowYellowCard() { ShowObj("ycard"); }
  void SetHandSignal(HandSignal signal);
  void SetHandSignal(CardType card);
  void SetFlagSignal(Hand hand, FlagSignal signal);
  void SetFlagTransform(platform::Transform* hand, platform::Vector3 angles);
  void ResetFlag();
  // The flag pose for a restart of this kind taken by attackingTeam.
  void GetSignalInfo(GameAction action, const Team* attackingTeam, Hand& hand, FlagSignal& signal) const;
  void LookAt(platform::Vector3 point) { SetDirection(point - position()); }
  float Distance(platform::Vector3 v) const { return glm::length(position() - v); }
  float DistanceToBall() const;
  void SetMoveAction(MoveAction action) { _moveAction = action; }
  void SetMoveAction(platform::Vector3 destinationPoint, platform::Vector3 bodyTarget);
  void ApplyGameSettings(const GameSettings& settings);
  void OnAnimatorUpdate();
  // Replay hooks: off the picture during a replay (but for an offside review), back after it.
  void OnStartPlayback();
  void OnStopPlayback();

 protected:
  Referee* _referee = nullptr;
  platform::Vector3 _position{0};
  platform::Vector3 _rotation{0};
  MoveAction _moveAction = MoveAction::Stay;
  platform::Vector3 _destinationPoint{0};
  platform::Vector3 _bodyTarget{0};

 private:
  void FindParts();
};
