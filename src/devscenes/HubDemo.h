#pragma once
#include "platform/Component.h"

// The developer scene "_hub_demo": opens the career hub on a career of the shipped database,
// the one saved before when there is one, else a new club career with the last club of the
// lowest club league.
class HubDemo : public platform::Component {
 public:
  // Loads or starts the career; false when the database has no club league to play.
  static bool PrepareCareer();
  void OnStart() override;
};
