#pragma once
#include <string>
#include <vector>

#include "Clip.h"

namespace bodygen {

// Every clip the tool authors, by family, and the names the game's animators use for them.
class ClipBook {
 public:
  static const std::vector<Clip>& All();
  static const Clip* Find(const std::string& name);
  // Clip files (without folder and extension) in the order they are written.
  static std::vector<std::string> Files();
};

// The families add their clips to a list.
struct LocomotionClips {
  static void Add(std::vector<Clip>& clips);
};
struct BallClips {
  static void Add(std::vector<Clip>& clips);
};
struct ActionClips {
  static void Add(std::vector<Clip>& clips);
};
struct KeeperClips {
  static void Add(std::vector<Clip>& clips);
};
struct OfficialClips {
  static void Add(std::vector<Clip>& clips);
};

}  // namespace bodygen
