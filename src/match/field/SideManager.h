#pragma once
#include <array>

#include "match/field/AreaData.h"
#include "platform/Component.h"

class Goal;
class Team;

// The two goals and the two sets of zones, handed to the teams by side: side 1 defends goals[0]
// with areas[0], side 2 goals[1] with areas[1].
class SideManager : public platform::Component {
 public:
  static SideManager* current;
  // Start-up state again: none.
  static void Reset() { current = nullptr; }

  std::array<Goal*, 2> goals{};
  std::array<AreaData, 2> areas;

  Goal* GetGoal(int side) const { return side == 1 ? goals[0] : goals[1]; }
  void DefineSide(Team& team, int side);
  // Side 1 becomes 2 and any other side becomes 1.
  void TurnSide(Team& team);

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Assign(Team& team, int side);
};
