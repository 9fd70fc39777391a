#pragma once
#include <vector>

#include "Clip.h"

namespace bodygen {

// Samples a clip at a fixed rate into the bones' local rotations (in their own frames), the
// root's ground motion, the hips' position and the ball marker's position.
class ClipSampler {
 public:
  static constexpr float kRate = 30;

  struct Frame {
    std::vector<Quaternion> rotations;  // per bone, local
    Vector3 root{0};
    Quaternion rootRotation{1, 0, 0, 0};
    Vector3 hips{0};  // local position of the hips under the root
    Vector3 ball{0};
  };

  static std::vector<float> Times(const Clip& clip);
  static Frame Sample(const Clip& clip, float time);
  // The interpolated key pose itself, before it is turned into bone rotations.
  static Pose Interpolate(const Clip& clip, float time);
  static Frame Evaluate(const Pose& pose);
  // Every frame of the clip, at Times().
  static std::vector<Frame> SampleAll(const Clip& clip);

  struct Point {
    float time;
    std::vector<float> values;
  };

 private:
  static Pose At(const Clip& clip, const std::vector<Point>& points, float time);
  static float Hermite(float p0, float p1, float m0, float m1, float t, float dt);
};

}  // namespace bodygen
