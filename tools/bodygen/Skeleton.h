#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace bodygen {

using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;

// The footballer's bones in the rest pose (a T-pose, metres, y up, facing +z, his right at +x).
// Poses are authored as rotations about the world axes of the rest pose; each bone also has a
// frame of its own (x along the spine, neck and limbs, y along the feet) so that a bone's length
// is the scale of one local axis.
class Skeleton {
 public:
  struct Bone {
    std::string name;
    int parent = -1;
    Vector3 rest{0};               // world position at rest
    Quaternion frame{1, 0, 0, 0};  // world orientation at rest
  };

  static const Skeleton& Footballer();

  const std::vector<Bone>& bones() const { return _bones; }
  int Find(std::string_view name) const;
  int Count() const { return static_cast<int>(_bones.size()); }
  // The name of the same bone on the other side ("LeftHand" for "RightHand").
  static std::string Mirror(std::string_view name);
  // Rest offset of a bone from its parent, in the parent's frame.
  Vector3 LocalRest(int bone) const;
  Quaternion LocalFrame(int bone) const;

 private:
  void Add(std::string name, std::string_view parent, Vector3 rest, Quaternion frame);
  std::vector<Bone> _bones;
};

}  // namespace bodygen
