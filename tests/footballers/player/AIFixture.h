#pragma once
#include <memory>

#include "data/GameSettings.h"
#include "data/players/PlayerAttributes.h"
#include "data/players/PlayerData.h"
#include "data/players/PlayerPos.h"
#include "footballers/player/PlayerAI.h"
#include "footballers/player/PlayerFixture.h"
#include "match/field/Goal.h"
#include "match/field/SideManager.h"

// The match scene with no footballers but those a test places by hand, standing still: the home
// side attacks the goal at x = 52.5, the away side the one at x = -52.5. Both sides are the
// computer's, at professional difficulty unless a test says otherwise.
class AIFixture : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    instead = [] {};
    GameSettings::data->difficulty = Difficulty::Professional;
    // The kick-off draws the sides; these tests take the home side's goal as the one at x = -52.5.
    if (SideManager* sides = SideManager::current) {
      sides->DefineSide(home(), 1);
      sides->DefineSide(away(), 2);
    }
    for (Team* t : Team::teams) {
      t->players.clear();
      t->escapePlayers.clear();
      t->goalkeeper = nullptr;
    }
  }

  // An active footballer with his calculations, on the team's list of players on the pitch.
  Player& Place(Team& team, platform::Vector3 at, platform::Vector3 facing = {1, 0, 0},
                FieldPos pos = FieldPos::CM, int finishing = 70) {
    Player& p = Spawn(team, at, PlayerAction::Positioning, facing);
    p.ai = &p.object().AddComponent<PlayerAI>();
    team.players.push_back(&p);
    p.tactics.fieldPos = pos;
    p.tactics.mainPos = PlayerPos::GetMainPos(pos);
    if (pos == FieldPos::GK) team.goalkeeper = &p;
    auto data = std::make_shared<PlayerData>();
    data->attributes = std::make_shared<PlayerAttributes>();
    data->attributes->finishing = finishing;
    data->attributes->passing = 70;
    p._data = data;
    return p;
  }
  Player& Keeper(Team& team, platform::Vector3 at) {
    return Place(team, at, &team == &home() ? platform::Vector3(1, 0, 0) : platform::Vector3(-1, 0, 0), FieldPos::GK);
  }
  // The ball at rest half a metre in front of him: his kick starts there.
  void BallAt(Player& p) {
    ball().ResetPosition(p.position() + p.direction() * 0.5f + platform::Vector3(0, ball().radius, 0));
  }
  Goal& rivalGoalOfHome() { return *home().rivalGoal(); }
};
