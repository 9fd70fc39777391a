#pragma once
#include "footballers/SpeedController.h"
#include "platform/Component.h"

// The footballer's motor: the speed integrator that his moves run through.
class CharacterMotor : public platform::Component {
 public:
  SpeedController sc;

  void Read(const platform::ContentReader& r) override;
};
