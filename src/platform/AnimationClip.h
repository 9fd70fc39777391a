#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/BonePose.h"

namespace platform {

// Key-framed bone motion: per bone (by name) curves of position, rotation and scale, with
// events at set times. Clips come from model files (Model) or are built by code.
class AnimationClip {
 public:
  enum class Channel { Position, Rotation, Scale };
  enum class Interpolation { Step, Linear, CubicSpline };

  // One bone's curves; -1 leaves that channel to whatever else drives the bone.
  struct Track {
    std::string target;
    int position = -1, rotation = -1, scale = -1;
    BonePose reference;  // the pose at time 0, which additive layers play relative to
  };
  struct Event {
    float time = 0;  // seconds
    std::string name;
    float floatParameter = 0;
    int intParameter = 0;
    std::string stringParameter;
  };

  explicit AnimationClip(std::string name) : _name(std::move(name)) {}

  const std::string& name() const { return _name; }
  // The last key time over every curve, in seconds.
  float length() const { return _length; }
  // Whether states play it round and round unless they say otherwise.
  bool loop = false;

  // Values hold 3 floats a key (position, scale) or 4 (rotation as x, y, z, w); cubic curves
  // hold in-tangent, value and out-tangent for each key. False (logged) when the times are not
  // finite and increasing or the values do not fit them.
  bool AddCurve(const std::string& target, Channel channel, Interpolation interpolation, std::vector<float> times,
                std::vector<float> values);
  void AddEvent(Event e);

  const std::vector<Track>& tracks() const { return _tracks; }
  const std::vector<Event>& events() const { return _events; }
  int FindTrack(std::string_view target) const;
  // Sets the channels the track animates to their values at time (clamped to the keys).
  void SampleTrack(const Track& track, float time, BonePose& pose) const;
  Vector3 SampleVector(int curve, float time) const;
  Quaternion SampleRotation(int curve, float time) const;

 private:
  struct Curve {
    Interpolation interpolation = Interpolation::Linear;
    int components = 3;
    std::vector<float> times;
    std::vector<float> values;
  };
  // The key at or before time and the fraction towards the next one.
  static void Locate(const Curve& c, float time, size_t& key, float& fraction, float& span);
  static void Evaluate(const Curve& c, float time, float* out);

  std::string _name;
  float _length = 0;
  std::vector<Curve> _curves;
  std::vector<Track> _tracks;
  std::vector<Event> _events;
};

}  // namespace platform
