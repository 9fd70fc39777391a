#pragma once
#include <cstdint>

// The shapes a computer side plays, named by their lines from the back.
enum class FormationType : std::int32_t {
  _4_4_2 = 0,
  _3_2_3_2 = 1,
  _4_1_3_2 = 2,
  _4_1_2_3 = 3,
  _4_1_4_1 = 4,
};
