/*
 * Draws a random injury for a foul: the foul sets the odds of a heavy injury, and the level then
 * limits both the type and the recovery time.
 */
#include "data/players/Injury.h"

#include "foundation/util/Utils.h"
#include "platform/Random.h"

const std::array<std::string, 6> Injury::_names = {"Ankle sprain",     "Knee sprain",   "Calf strains",
                                                   "Kneecap bursitis", "Meniscal tear", "Torn calf muscle"};

std::string Injury::GetName(int type) {
  return type >= 0 && type < static_cast<int>(_names.size()) ? _names[static_cast<std::size_t>(type)] : "";
}

InjuryInfo Injury::CreateInfo(FoulType foulType) {
  int f = static_cast<int>(foulType);
  bool known = f >= 0 && f <= 2;
  // The index drawn becomes the InjuryLevel. Normal gives 90 - 40 = 50 against 10 + 40 = 50, Hard
  // gives 10 against 90.
  const int rates[2] = {known ? 90 - 40 * f : 0, known ? 10 + 40 * f : 0};
  auto level = static_cast<InjuryLevel>(Utils::RandomResult(rates));
  InjuryInfo info;
  info.type = GetInjuryType(level);
  info.recoveryTime = GetRecoveryTime(level);
  return info;
}

int Injury::GetInjuryType(InjuryLevel level) {
  // The upper end is excluded, so both ranges stay within the six entries of _names.
  return level == InjuryLevel::Heavy ? platform::Random::Range(3, 6) : platform::Random::Range(0, 3);
}

int Injury::GetRecoveryTime(InjuryLevel level) {
  return level == InjuryLevel::Heavy ? platform::Random::Range(4, 9) : platform::Random::Range(1, 4);
}
