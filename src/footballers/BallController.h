#pragma once
#include "data/players/Foot.h"
#include "platform/Component.h"

// The footballer's close control of the ball: the state the ball reads of it.
class BallController : public platform::Component {
 public:
  // The foot that plays the ball (a left-footed curve bends the other way).
  Foot foot = Foot::Right;
  // The ball is held still at his feet and does not run free when he steps away.
  bool isStatic = false;
  // A dribbling touch is moving the ball away from his feet.
  bool ballMotionActive = false;

  void Read(const platform::ContentReader& r) override;
};
