#pragma once
#include <memory>
#include <string>

#include "footballers/player/Player.h"
#include "match/MatchFixture.h"
#include "match/team/Team.h"
#include "platform/AnimationClip.h"
#include "platform/SceneObject.h"

// The match scene with its own footballers switched off, and footballers built from named
// parts: three bodies, the flat body, a shadow and kit items, foot points below the feet, a
// capsule on the spine and on each foot (and one on each hand for a goalkeeper), and an
// animator with the footballer's nine layers whose states play one-second clips.
class BodyFixture : public MatchFixture {
 protected:
  void SetUp() override;

  Player& Make(platform::Vector3 at, bool goalkeeper = false, Team* team = nullptr);
  // The part of that name below the footballer.
  static platform::SceneObject& Part(Player& p, const std::string& name);
  static bool Shown(Player& p, const std::string& name) { return Part(p, name).activeSelf(); }
  // The ball at rest at that point, in the air too.
  void PlaceBall(platform::Vector3 at) {
    ball().ResetPosition(at);
    ball().SetHeight(at.y);
  }
  void Seconds(float s) { Frames(static_cast<int>(s / kStep + 0.5f)); }

  std::shared_ptr<platform::AnimationClip> clip;
  int made = 0;
};
