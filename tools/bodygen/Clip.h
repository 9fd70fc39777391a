#pragma once
#include <string>
#include <vector>

#include "Pose.h"

namespace bodygen {

// An authored clip: key poses at times, interpolated smoothly when sampled. A looping clip's
// keys cover one cycle from 0 to before its length; the cycle repeats moved on by its travel
// and turn.
struct Clip {
  struct Key {
    float time = 0;
    Pose pose;
  };
  struct Event {
    std::string name;  // "contact", "flick", "release", "card", ...
    float time = 0;
    std::string use;  // what it serves when one clip serves several kicks ("pass", "shot")
  };

  std::string name;
  std::string file;  // the clip file, without folder and extension
  float length = 1;
  bool loop = false;
  bool rootMotion = false;
  bool animatesBall = false;
  Vector3 cycleTravel{0};
  float cycleYaw = 0;
  std::vector<Key> keys;
  std::vector<Event> events;

  Clip& Keyed(float time, const Pose& pose) {
    keys.push_back({time, pose});
    return *this;
  }
  Clip& On(std::string eventName, float time, std::string eventUse = {}) {
    events.push_back({std::move(eventName), time, std::move(eventUse)});
    return *this;
  }
  // The same clip for the other side: every pose mirrored.
  Clip Mirrored(std::string mirroredName) const;
};

}  // namespace bodygen
