#pragma once
#include "platform/Component.h"
#include "platform/MaterialProperties.h"

// How a test object takes its own colour: not at all, through a copy of its material, or
// through a property block over the shared one.
enum class TestType { None = 0, Instance = 1, MPB = 2 };

// A test object of the benchmark and physics scenes, coloured at random on creation.
class TestObj : public platform::Component {
 public:
  TestType testType = TestType::None;
  platform::MaterialProperties bootsMPB;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
};
