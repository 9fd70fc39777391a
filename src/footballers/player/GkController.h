#pragma once
#include <array>
#include <string>

#include "foundation/geometry/Area.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class Animator;
}
class AreaData;
class Ball;
class BallController;
class GameSystem;
class Goal;
class Pitch;
class Player;
class PositionManager;
class Team;

// The goalkeeper's own logic, added to the footballer in goal only: the saves (when he acts on a
// ball in flight, which catch, block or dive he plays, whether he may end with the ball in his
// hands), the dive at a dribbler's feet, the hand take, the set-piece ready pose, where he stands,
// and his reflex in free-kick shootouts.
//
// Spread over files by concern: GkController.cpp (creation, state and the frame),
// GkControllerSaves.cpp (the save choice, the save and its contact with the ball) and
// GkControllerPositioning.cpp (his positioning point and reflex time).
class GkController : public platform::Component {
 public:
  // The keeper's action layer of the footballer's animator.
  static constexpr int kLayer = 8;

  // What the save choice weighs, taken when the ball's path is about to pass him.
  struct SaveCase {
    bool trickShot = false;    // he is beaten: he dives, but the wrong way or too late
    bool penaltyKick = false;  // a penalty kicked less than 0.5 s ago
    bool longTrickDive = false;  // the penalty's 50 % draw for the far trick dive
    bool skillHit = false;     // the kick was a skill flick
    bool parry = false;        // he blocks the ball away rather than catching it
    bool canHold = false;      // the ball may end in his hands
    bool freeKicks = false;    // the free-kick match mode
    float distance = 0;        // ground distance to the ball's path, m
    float height = 0;          // the path's height where it passes him, m
    float speed = 0;           // the ball's speed now, m/s
    int goalkeeping = 0;       // as GetGoalkeeping counts it
    std::array<float, 5> reach{};  // the tops of his reach levels 0 to 4, m
  };
  // The chosen save: the state without its side, whether it may end in a catch, and whether it
  // is a block (never turned into a catch of a soft ball).
  struct Save {
    std::string name;
    bool holdable = false;
    bool closer = false;
  };

  Player* player = nullptr;
  platform::Animator* animator = nullptr;
  bool isBallTouched = false;
  bool isBallHoldable = false;
  bool isCloserShot = false;
  platform::Vector3 actionPoint{0};
  platform::Vector3 actionDirection{0};
  float actionDistance = 0;
  float lastAnimTime = 0;
  bool isReady = false;
  bool motionActive = false;
  float motionEndTime = 0;
  float motionSpeed = 0;
  // The last goal-plane crossing of a dangerous ball; the control point and the two lanes of
  // the last save decision, for the developer's drawing.
  platform::Vector3 g_goalPoint{0};
  platform::Vector3 g_controlPoint{0};
  Area g_area1, g_area2;
  // Seconds he waits after a free-kick shootout kick before he may move; -1 for no wait.
  float reflexTime = -1;
  // The dive the user chose for his keeper in a shootout (ground direction); zero until chosen.
  // The shootout control sets it.
  platform::Vector3 jumpDirection{0};

  // The match and his side.
  Ball* ball() const;
  Pitch* pitch() const;
  GameSystem* system() const;
  Team* team() const;
  Goal* goal() const;
  PositionManager* pm() const;
  BallController* bc() const;
  AreaData* area() const;

  // A save or tackle is under way: less than 0.25 s since it started, or less than 3.5 s while
  // the keeper's layer shows an action.
  bool isActioning() const;
  // In one of the transitions from a long dive to the turn-up.
  bool InTurnUpTransition() const;
  // Play runs; in a shootout only while the attempt is in flight.
  bool IsGameContinue() const;
  // His attacking team passed the ball to him: he neither saves nor takes it by hand.
  bool IsBackPass() const;
  // His goalkeeping attribute scaled by difficulty (85 % for an amateur computer side).
  int GetGoalkeeping() const;
  // A user keeper in a penalty who has not chosen his dive yet.
  bool IsStandBy() const;
  // The kick beats him: a trick shot, or a user keeper diving the wrong way in a penalty.
  bool IsTrickShot() const;
  // "Left" or "Right": the side of controlPoint as he looks along lookDirection.
  std::string GetControlSide(platform::Vector3 lookDirection, platform::Vector3 controlPoint) const;

  // Each frame of his footballer's update, before the play or stoppage handler.
  void Loop();

  // Saves.
  // The ball's path crosses the goal's front plane within maxFrontDistance of the centre, or its
  // side plane within maxSideDistance; the crossing becomes the goal point.
  bool CheckGoalPlanes(float maxFrontDistance, float maxSideDistance);
  void CheckAndStartAction();
  // The state and flags of a save, by the first case that holds.
  static Save ChooseSave(const SaveCase& c);
  // Whether a save of a close fast shot parries: always at dist 0.4 m and 20 m/s, else a draw
  // between catch (weight goalkeeping) and parry (weight shot speed × 5).
  static bool IsParry(bool closeFastShot, float distance, float shotSpeed, int goalkeeping);
  void StartAction(const std::string& action, float distance, bool holdable, bool closerShot,
                   platform::Vector3 lookDirection);
  void OnActionStart(const std::string& action);
  void OnMotion();
  // The ball touches him during a save: true when the save deals with it (caught or parried);
  // false when it is to deflect off his body (already touched, play stopped, a back touch or a
  // glancing one). The footballer's keeper contact asks it, both for the ball's contact with his
  // capsules and for the ball his own frame finds overlapping them without a contact.
  bool OnBallCollision();

  // The dive at a dribbler's feet.
  bool CheckBallTackling(const Player& rival, platform::Vector3& jumpPoint) const;
  void StartBallTackling(platform::Vector3 target);
  void StartBallTackling();
  void StartTackling(const std::string& anim);

  // The hand take of a slow ball, and the set-piece ready pose.
  void StartHolding();
  void StartReady();
  void EndReady();

  // Positioning.
  platform::Vector3 GetPositioningPoint() const;
  platform::Vector3 GetBestPosPoint(platform::Vector3 attackPoint, bool abondon) const;
  platform::Vector3 GetAttackDirection(platform::Vector3 attackPoint) const;

  // Reflex time.
  float GetReflexTime() const;
  void OnShootoutStarted();
  bool IsReadyToMove() const;

  void OnCreate() override;

 private:
  // The tops of his reach levels.
  std::array<float, 5> ReachTops() const;
  bool LessReach(float height, int level) const;
  void EndCollisionSuppression() const;
  void ClampToPenaltyArea(float shrink) const;

  float _actionTime = 0;
};
