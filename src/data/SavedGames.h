#pragma once
#include <string>

#include "data/GameInfoList.h"
#include "foundation/Ref.h"

// The saved-careers list and the files of each career.
class SavedGames {
 public:
  static Ref<GameInfoList> _data;

  // Loads the list, or makes and saves an empty one for this device.
  static void Initialize();
  static void Save();
  // The last group of a new GUID's text: 12 lower-case hexadecimal digits.
  static std::string GenerateGameId();
};
