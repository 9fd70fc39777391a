#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/JerseyType.h"
#include "foundation/color/ColorX.h"

template <class T>
class RecordSchema;

// A kit: a mask tinted with colours, or a user kit image in its place. The colour arrays are
// saved as arrays, always of the same length.
class Jersey {
 public:
  std::int32_t teamId = 0;
  std::int32_t id = 0;
  JerseyType type{};
  bool isUserData = false;
  bool showLogos = false;
  bool showFrontNum = false;
  std::string maskName;
  ColorX numColor;
  std::vector<ColorX> colors;
  std::vector<ColorX> maskColors;

  static void Describe(RecordSchema<Jersey>& schema);
};
