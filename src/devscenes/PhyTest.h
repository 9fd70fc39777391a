#pragma once
#include "platform/Component.h"

namespace platform {
class CharacterController;
}

// A test object that bounces up and down between two heights at a speed drawn anew at each
// turn, while the benchmark's motion switch is on (always, without a benchmark).
class PhyTest : public platform::Component {
 public:
  static constexpr float kMinSpeed = 3, kMaxSpeed = 6;  // m/s

  float maxHeigth = 5;
  float minHeigth = 0.2f;
  int dir = 1;  // 1 up, -1 down
  float speed = 0;
  platform::CharacterController* controller = nullptr;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnFrame() override;

 private:
  void Turn(int newDir, float height);
};
