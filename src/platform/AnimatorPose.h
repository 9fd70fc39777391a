#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/AnimatorController.h"
#include "platform/BonePose.h"

namespace platform {

// Mixes one frame's pose for an Animator: each layer's states (clips and blends at their shares)
// are gathered, then laid over the layers below by the layer's weight and bone mask, replacing
// them (override) or adding to them (additive, relative to each clip's first frame). Bones a
// layer's clips leave alone keep what lies below. The root bone's ground motion and turn are
// taken out of the pose as root motion. Nothing is allocated after Bind.
class AnimatorPose {
 public:
  static constexpr int kMaxEvents = 32;
  struct Event {
    const AnimationClip* clip = nullptr;
    int index = 0;  // into the clip's events
    int layer = 0;
    float weight = 0;
  };

  // trackBones[c][k]: the bone that track k of the controller's clip c moves, or -1.
  void Bind(const AnimatorController& controller, std::vector<std::vector<int>> trackBones, int rootBone,
            size_t boneCount);

  void Begin(const std::vector<BonePose>& defaults);
  void BeginLayer(int layer, const std::vector<std::uint8_t>& mask);
  // A state's motion at its share of the layer, played from normalised time n0 to n1.
  void AddMotion(int motion, float n0, float n1, bool loop, float share, const float* parameters);
  void EndLayer(float layerWeight);

  const std::vector<BonePose>& result() const { return _result; }
  // Root motion of the frame in the root bone's parent space, turned into the root's own
  // heading at the start of the frame; and the turn about the up axis, degrees.
  Vector3 motionPosition() const { return _motion; }
  float motionYaw() const { return _yaw; }
  int eventCount() const { return _eventCount; }
  const Event& event(int i) const { return _events[i]; }

 private:
  struct Accumulator {
    Vector3 position{0};
    float positionWeight = 0;
    Vector4 rotation{0};
    float rotationWeight = 0;
    Vector3 scale{0};
    float scaleWeight = 0;
  };

  void AddClip(int clip, float n0, float n1, bool loop, float share);
  void AddBone(int bone, const AnimationClip::Track& track, const BonePose& sample, float share);
  void AddRootMotion(const AnimationClip& clip, const AnimationClip::Track& track, float n0, float n1, bool loop,
                     float share);
  void CollectEvents(const AnimationClip& clip, float n0, float n1, bool loop, float share);
  void BlendOverride(int bone, const Accumulator& a, float weight);
  void BlendAdditive(int bone, const Accumulator& a, float weight);

  const AnimatorController* _controller = nullptr;
  const AnimatorController::Layer* _layer = nullptr;
  const std::vector<std::uint8_t>* _mask = nullptr;
  const std::vector<BonePose>* _defaults = nullptr;
  int _layerIndex = 0;
  bool _additive = false;
  std::vector<std::vector<int>> _trackBones;
  int _root = -1;
  std::vector<BonePose> _result;
  std::vector<Accumulator> _accumulators;
  Vector3 _motion{0}, _layerMotion{0};
  float _yaw = 0, _layerYaw = 0, _layerMotionWeight = 0;
  std::array<Event, kMaxEvents> _events;
  int _eventCount = 0;
};

}  // namespace platform
