#pragma once
#include "data/GameData.h"
#include "foundation/Ref.h"
#include "platform/Component.h"

// Lets the match scene run on its own, as a developer opens it: when no match record was
// prepared before the scene loaded, a friendly between the first two shipped teams that can
// field a side is made (players from the shipped database) with the home side the user's, as a
// quick match makes it, the footballer loader is brought in when the start-up scene did not
// leave one, and the match starts at once with its kick-off. With a prepared match it does
// nothing. It must come before the teams in the scene.
class MatchStarter : public platform::Component {
 public:
  // The friendly made here, null when the scene had a match.
  const Ref<GameData>& game() const { return _game; }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  Ref<GameData> _game;
  Ref<TeamData> _userTeam;
};
