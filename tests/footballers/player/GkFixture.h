#pragma once
#include <memory>
#include <string>

#include "footballers/player/GkController.h"
#include "footballers/player/KickData.h"
#include "footballers/player/PlayerFixture.h"
#include "match/field/Goal.h"

// The match scene of PlayerFixture with a keeper of the game's own footballer template (body,
// capsules, reach markers, the keeper's clips) in the home goal, on the home side's list so that
// the side drives him and asks him where to stand. Shots are struck by bare away footballers
// with the ball's own kick.
class GkFixture : public PlayerFixture {
 protected:
  void SetUp() override;

  // The home keeper of that goalkeeping, on his line's centre facing out, d metres off it.
  Player& Keeper(int goalkeeping = 80, float d = 1);
  // A bare footballer on a side's list, driven by that side.
  Player& Member(Team& team, platform::Vector3 at, platform::Vector3 facing = {0, 0, 1});
  Goal& own() { return *home().goal; }
  platform::Vector3 into() const;
  // The point on the home goal line, across metres to the goal's left (negative: its right), at
  // height h.
  platform::Vector3 OnLine(float across, float h = 0.11f);
  // The point d metres out from the home goal's centre, and across metres to its left.
  platform::Vector3 Out(float d, float across = 0);
  // An away shooter at from strikes a shot at goal at target with the ball's own kick.
  Player& Shoot(platform::Vector3 from, platform::Vector3 target, float speed, float angle);
  // The state the keeper's layer plays now.
  std::string KeeperState(Player& k) const;
  // Runs until the keeper starts a save or the seconds have passed; the save's state, or "".
  std::string AwaitSave(Player& k, float seconds);
};
