#pragma once
#include <string_view>

namespace platform {

class AnimationClip;

// A clip's event as a clip reaches it; the strings point into the clip.
struct AnimationEvent {
  std::string_view name;
  float time = 0;  // seconds into the clip
  float floatParameter = 0;
  int intParameter = 0;
  std::string_view stringParameter;
  const AnimationClip* clip = nullptr;
  int layer = 0;
  float weight = 0;  // the clip's share of its layer's pose
};

}  // namespace platform
