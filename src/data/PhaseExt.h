#pragma once
#include <string>

#include "data/Phase.h"

// Names and tests of tournament phases.
class PhaseExt {
 public:
  // "Play-off Semi-Finals" ... "Final"; empty for None and any other number.
  static std::string ToName(Phase phase);
  static std::string ToUpName(Phase phase);
  static bool IsPlayoff(Phase phase) { return phase == Phase::PlayoffSemiFinals || phase == Phase::PlayoffFinals; }
  static bool IsGroup(Phase phase) { return phase == Phase::Groups; }
  static bool IsFinal(Phase phase) { return phase == Phase::Final; }
};
