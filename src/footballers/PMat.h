#pragma once

// The material slots of the main body ("body"), by what each slot dresses.
struct PMat {
  static constexpr int kit = 0;
  static constexpr int legs = 1;
  static constexpr int arms = 2;
  static constexpr int hands = 3;
  static constexpr int skin = 4;
  static constexpr int boots = 5;
  static constexpr int neck = 6;
  static constexpr int num = 7;  // the back number
  static constexpr int frontNum = 8;
  static constexpr int teamLogo = 9;
  static constexpr int kitLogo = 10;
  static constexpr int count = 11;
};
