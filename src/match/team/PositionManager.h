#pragma once
#include <array>
#include <vector>

#include "data/PositioningData.h"
#include "data/Side.h"
#include "data/players/FieldPos.h"
#include "data/players/MainPos.h"
#include "footballers/player/PlayerAction.h"
#include "match/team/AttackInfo.h"
#include "match/team/PositionData.h"
#include "platform/Component.h"
#include "platform/Math.h"

class Ball;
class Goal;
class Player;
class Team;

namespace platform {
class Transform;
}

// The team's shape and its view of the attack. Each frame, before its footballers act, it moves
// the defence, midfield and forward lines with the attack, gives every outfield player a target
// point on his line spread around the ball's side, and hands out the roles. It also tells who
// attacks, from where, on which wing, in which zone of the pitch and how fast.
class PositionManager : public platform::Component {
 public:
  Team* team = nullptr;
  float wingSize = 20;  // width of the central strip, metres
  int areaCount = 6;    // zones along the pitch length
  std::vector<float> areas;  // zone limits, metres from the own goal line
  // The line markers, child objects "lineD", "lineM" and "lineF"; only their x is used.
  platform::Transform* lineD = nullptr;
  platform::Transform* lineM = nullptr;
  platform::Transform* lineF = nullptr;
  // The attack point held per role (positioning, first presser, helper, keeper).
  std::array<platform::Vector3, 4> attackPoints{};
  float aiUpdateTime = 0;  // game time of the last computer tactics update

  // The frame's shape and roles (see the class comment).
  void DoUpdate();
  // A computer side that is not ahead from the second half pushes its midfield and forward up
  // (the user's side and a pro side); every other computer side keeps them where the sheet has.
  void UpdateAITactics();
  // The line marker of a main position; null for GK or None.
  platform::Transform* GetLine(MainPos pos) const;
  // The x of a field position's line: halfway between two lines for AM and DM.
  float GetLinePos(FieldPos pos) const;
  // The scene's movement data of a line in a phase; null when the scene has none.
  const PositionData* GetData(bool isAttacking, MainPos pos) const;
  // The team's sliders of a line in a phase; all zero when the sheet has none.
  PositioningData GetTacticalPos(bool isAttacking, MainPos pos) const;
  // The line's distance along the pitch from the own goal line; 0 without a goal or marker.
  float LineDistance(MainPos pos) const;

  // The zone limits: areaCount equal slices of the pitch length.
  void DefineAreas();
  // 1 for the zone next to the own goal line; 0 beyond the last limit or without a goal.
  int GetAreaLevel(platform::Vector3 point) const;
  Side GetWingSide(platform::Vector3 point) const { return GetWingSide(point, wingSize); }
  // Center within centerSize / 2 of the long axis, else the side of the team's goal it lies on.
  Side GetWingSide(platform::Vector3 point, float centerSize) const;

  // In play the ball's owner, at a stoppage the restart's taker.
  Player* attackPlayer() const;
  // In play the ball's ground point, at a stoppage the restart's spot; inside the playing area.
  platform::Vector3 GetAttackPoint() const;
  // The attack point held for a role while a slow attack stays near it, so that the role's
  // holder does not chase every small move; the plain point at a stoppage.
  platform::Vector3 GetAttackPoint(PlayerAction action);
  // The dribbler's running speed, else the ball's ground speed.
  float GetAttackSpeed() const;
  // Along the pitch from the attack point to the goal the attacker attacks.
  float GetAttackDistance() const;
  int GetAttackLevel() const { return GetAreaLevel(GetAttackPoint()); }
  Side GetAttackWing() const { return GetWingSide(GetAttackPoint(), wingSize); }
  // Ground distance from v to the attack point.
  float DistanceToAttack(platform::Vector3 v) const;
  AttackInfo GetAttack() const;

  // The match's offside line becomes the one of the rival's defence.
  void UpdateOffsideArea();
  // Nearer, along the pitch, to the rival goal than the offside line: the one nearest that goal
  // of the halfway line, the ball and the rivals' last outfield player.
  bool InOffsideArea(platform::Vector3 point) const;
  // A point that, moved tolerance metres forward, would be offside is pulled back to tolerance
  // metres behind the line; any other point is kept.
  platform::Vector3 ClampOffsidePoint(platform::Vector3 point, float tolerance) const;

  // The unit ground direction from point towards 1 m in front of targetGoal's line, level with
  // point but drawn towards the middle the nearer point is to that goal; zero when degenerate.
  platform::Vector3 GetAttackDirection(const Goal& targetGoal, platform::Vector3 point) const;
  // From where the player stands towards his rival goal; zero without one.
  platform::Vector3 GetAttackDirection(const Player& player) const;
  // From where the attacker stands towards the goal he attacks.
  platform::Vector3 GetAttackDirection() const;
  // At a stoppage the restart's taker and the ball's spot; in play the ball's owner and the ball,
  // except that a free ball more than 4 m from its owner is the attack of the owner's team's
  // ball player, and of his position when he is near winning it.
  void GetAttackInfo(Player*& attackPlayer, platform::Vector3& attackPoint) const;

  // Authored: "wingSize", "areaCount".
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;

 private:
  // The second presser joins within this distance (m) of the ball: for a pro or the user's
  // side, for the others.
  static constexpr float kSecondPressReachPro = 12, kSecondPressReach = 8;

  // The frame's reference point of the shape, its wing and the phase.
  struct Frame {
    bool attacking = false, goalKick = false, throwIn = false, corner = false, setPiece = false;
    bool keeperHolds = false, ownArea = false;
    platform::Vector3 point{0};
    Side wing = Side::Center;
    int level = 0;
    float distance = 0;  // attack distance from the own goal line
    int centreBacks = 0, centralMids = 0, centreForwards = 0;
  };

  platform::Transform* FindLine(const char* name);
  Frame ReadFrame();
  void PlaceLines(const Frame& f);
  void PlaceLine(MainPos pos, float distance);
  platform::Vector3 TargetPoint(const Player& p, const Frame& f) const;
  void AssignRoles(const Frame& f);
  void AssignPressers(const Ball& b);
  float OffsideLineDistance() const;
};
