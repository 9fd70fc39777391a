#pragma once
#include <array>
#include <string>

#include "data/players/FoulType.h"
#include "data/players/InjuryInfo.h"
#include "data/players/InjuryLevel.h"

// The injuries a foul may cause: types 0 to 2 are mild, 3 to 5 heavy.
class Injury {
 public:
  static const std::array<std::string, 6> _names;

  // The name of an injury type; empty for a number that names none.
  static std::string GetName(int type);
  // A random injury: heavy with 10 % after a mild foul, 50 % after a normal and 90 % after a
  // hard one.
  static InjuryInfo CreateInfo(FoulType foulType);
  static int GetInjuryType(InjuryLevel level);
  // Weeks out: 1 to 3 for a mild injury, 4 to 8 for a heavy one.
  static int GetRecoveryTime(InjuryLevel level);
};
