#pragma once

// The material slots of the second body ("body2"), by what each slot dresses.
struct PMat2 {
  static constexpr int kit = 0;
  static constexpr int legs = 5;
  static constexpr int arms = 1;
  static constexpr int hands = 2;
  static constexpr int skin = 6;
  static constexpr int boots = 3;
  static constexpr int neck = 10;
  static constexpr int num = 4;  // the back number
  static constexpr int frontNum = 7;
  static constexpr int teamLogo = 9;
  static constexpr int kitLogo = 8;
  static constexpr int count = 11;
};
