#pragma once
#include <string>

#include "platform/DateTime.h"

// Small helpers every part of the game uses.
class Utils {
 public:
  // A calendar date from "day.month.year" (decimal numbers separated by full stops).
  // Throws std::invalid_argument for fewer than three parts, a part that is not a whole number,
  // or a day or month out of range.
  static platform::DateTime StrToDate(const std::string& s);
};
