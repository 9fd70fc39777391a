#pragma once
#include <gtest/gtest.h>

#include "StaticState.h"

// Every test starts from the game's start-up state and leaves none of its own behind: the
// harness resets every static before each test and again once its fixture is gone.
class StaticStateReset : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override { ResetStaticState(); }
  void OnTestEnd(const ::testing::TestInfo&) override { ResetStaticState(); }
};
