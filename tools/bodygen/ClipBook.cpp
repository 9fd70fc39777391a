/*
 * Builds the list of clips once, on first use, and answers lookups from it.
 */
#include "ClipBook.h"

#include <algorithm>

namespace bodygen {

const std::vector<Clip>& ClipBook::All() {
  static const std::vector<Clip> clips = [] {
    std::vector<Clip> c;
    LocomotionClips::Add(c);
    BallClips::Add(c);
    ActionClips::Add(c);
    KeeperClips::Add(c);
    OfficialClips::Add(c);
    return c;
  }();
  return clips;
}

// The first clip of that name wins. The pointer stays valid because the list never changes once
// built; an unknown name gives null.
const Clip* ClipBook::Find(const std::string& name) {
  for (const auto& c : All())
    if (c.name == name) return &c;
  return nullptr;
}

std::vector<std::string> ClipBook::Files() {
  std::vector<std::string> files;
  for (const auto& c : All())
    if (std::find(files.begin(), files.end(), c.file) == files.end()) files.push_back(c.file);
  return files;
}

}  // namespace bodygen
