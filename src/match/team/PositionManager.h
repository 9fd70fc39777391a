#pragma once
#include <vector>

#include "data/Side.h"
#include "platform/Component.h"
#include "platform/Math.h"

class Ball;
class Goal;
class Player;
class Team;

// The team's shape: each frame, before its footballers act, every player gets his action and
// target point. It also cuts the pitch into zones counted from the team's own goal line and
// tells the wings apart.
class PositionManager : public platform::Component {
 public:
  Team* team = nullptr;
  float wingSize = 20;  // width of the central strip, metres
  int areaCount = 6;    // zones along the pitch length
  std::vector<float> areas;  // zone limits, metres from the own goal line

  // Each player back to positioning, aiming at his slot's point (his own position when the
  // team's positioning is off); while play runs and the ball is free, the player nearest to
  // taking it goes for it and becomes the team's ball player.
  void DoUpdate();
  // The zone limits: areaCount equal slices of the pitch length.
  void DefineAreas();
  // 1 for the zone next to the own goal line; 0 beyond the last limit or without a goal.
  int GetAreaLevel(platform::Vector3 point) const;
  Side GetWingSide(platform::Vector3 point) const { return GetWingSide(point, wingSize); }
  // Center within centerSize / 2 of the long axis, else the side of the team's goal it lies on.
  Side GetWingSide(platform::Vector3 point, float centerSize) const;

  // Nearer, along the pitch, to the rival goal than the offside line: the one nearest that goal
  // of the halfway line, the ball and the rivals' last outfield player.
  bool InOffsideArea(platform::Vector3 point) const;

  // The unit ground direction from point towards 1 m in front of targetGoal's line, level with
  // point but drawn towards the middle the nearer point is to that goal; zero when degenerate.
  platform::Vector3 GetAttackDirection(const Goal& targetGoal, platform::Vector3 point) const;
  // From where the player stands towards his rival goal; zero without one.
  platform::Vector3 GetAttackDirection(const Player& player) const;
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

  void AssignPressers(const Ball& b);
};
