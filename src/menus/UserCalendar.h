#pragma once
#include "data/MatchData.h"
#include "foundation/Ref.h"

// The user's calendar of the loaded career: in a club league career the league's matches with a
// cup match after every third and a continental one after every second, otherwise one
// competition's matches after the other's.
class UserCalendar {
 public:
  static List<Ref<MatchData>> CreateMatchList();
  // The first unplayed match of the calendar, else its last match; null for an empty calendar.
  static Ref<MatchData> nextMatch();
};
