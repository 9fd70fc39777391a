#pragma once
#include <vector>

#include "match/stadium/BoneInfo.h"
#include "platform/Component.h"

// A camera robot in the stand: while the match camera is near, its lens follows the camera
// and its joints swing idly between their two aiming points.
class RoboCam : public platform::Component {
 public:
  static constexpr float activeDistance = 40;

  platform::Transform* cam = nullptr;
  std::vector<BoneInfo> bones;

  // Authored: "cam" the lens object, "bones" the joints' paths, "rotationSpeeds" theirs in order.
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnFrame() override;

 private:
  void StepBone(BoneInfo& bone);
};
