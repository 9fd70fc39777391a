#pragma once
#include "data/GameData.h"
#include "data/MatchData.h"
#include "data/Phase.h"
#include "data/TeamData.h"
#include "foundation/Ref.h"

// Who goes through at the end of a tournament phase, and the next phase's draw.
class Qualified {
 public:
  Phase phase = Phase::None;  // the next phase
  List<Ref<TeamData>> teams;
  List<Ref<MatchData>> matches;  // empty when the next phase is the group stage

  // For the competition's current phase, whose matches must all be played. From 4 groups the
  // winners and runners-up meet crosswise in the quarter-finals, from 6 (with the best four
  // third-placed teams) or 8 in the round of 16; another number of groups has no next phase.
  // From a knockout round the tie winners are drawn afresh.
  static Qualified GetQualified(GameData& game);

 private:
  static Qualified FromGroups(GameData& game);
  static Qualified FromKnockout(GameData& game);
};
