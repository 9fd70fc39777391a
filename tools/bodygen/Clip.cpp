/*
 * Makes a clip's left-right opposite; file, timing and events carry over unchanged.
 */
#include "Clip.h"

namespace bodygen {

Clip Clip::Mirrored(std::string mirroredName) const {
  Clip m = *this;
  m.name = std::move(mirroredName);
  m.cycleTravel.x = -cycleTravel.x;
  m.cycleYaw = -cycleYaw;
  for (auto& k : m.keys) k.pose = k.pose.Mirrored();
  return m;
}

}  // namespace bodygen
