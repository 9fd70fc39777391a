#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Clip.h"

namespace bodygen {

// Writes clips into .glb files: the skeleton's nodes and the ball marker, and one animation a
// clip sampled at ClipSampler::kRate (every bone's rotation, the root's and the hips'
// translation, the ball marker's when the clip moves it).
class ClipFiles {
 public:
  static std::vector<std::uint8_t> Write(const std::vector<const Clip*>& clips);
};

}  // namespace bodygen
