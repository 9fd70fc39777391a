#pragma once
#include <functional>
#include <vector>

#include "footballers/player/Player.h"
#include "match/MatchFixture.h"
#include "match/team/Team.h"
#include "platform/Input.h"

// The game's match scene with its own footballers switched off, and bare footballers (motor,
// locomotion, ball control, an animator with the footballer's layers and no clips) that the
// test places. They are driven as a team drives its players: DoUpdate each frame of play unless
// paused or replaying, DoLateUpdate after animation every frame.
class PlayerFixture : public MatchFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  Player& Spawn(Team& team, platform::Vector3 at, PlayerAction role = PlayerAction::Positioning,
                platform::Vector3 facing = {0, 0, 1});
  Team& home() { return *Team::homeTeam; }
  Team& away() { return *Team::awayTeam; }
  void Seconds(float s) { Frames(static_cast<int>(s / kStep + 0.5f)); }
  // The ball at his feet, owned and dribbled.
  void GiveBall(Player& p);
  // Play stops at a new, empty stoppage.
  void StopPlay();

  std::vector<Player*> spawned;
  // When set, runs each frame of play instead of the footballers' DoUpdate.
  std::function<void()> instead;
};

// The same with the home side the user's, as a quick match makes it (both sides without
// players of their own), in manual control: the home footballers read the keys, which the test
// presses on the keyboard.
class UserPlayerFixture : public PlayerFixture {
 protected:
  Ref<MatchData> MakeMatch() override;
  // The keyboard is read each frame as a window reads it.
  void SetUp() override;
  // Lets go of the keys the tests press.
  void TearDown() override;

 private:
  Ref<GameData> _game;
};
