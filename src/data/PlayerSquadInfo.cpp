/*
 * Orders squad entries by field position alone, so different players can compare equal.
 */
#include "data/PlayerSquadInfo.h"

int PlayerSquadInfo::CompareTo(const PlayerSquadInfo& other) const {
  if (tactics.fieldPos == other.tactics.fieldPos) return 0;
  return tactics.fieldPos < other.tactics.fieldPos ? -1 : 1;
}
