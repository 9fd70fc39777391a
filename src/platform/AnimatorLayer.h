#pragma once
#include <string>
#include <vector>

#include "platform/AnimatorController.h"
#include "platform/AnimatorStateInfo.h"
#include "platform/AnimatorTransitionInfo.h"

namespace platform {

// The running state machine of one controller layer: the state it plays, the transition it may
// be in and the layer's weight. Parameters are the animator's values, one per controller
// parameter; triggers a transition uses are cleared when it starts.
class AnimatorLayer {
 public:
  // A playing state and how far it has played, in lengths of the state.
  struct Slot {
    int state = -1;
    float time = 0;
    float previousTime = 0;  // at the start of the last step, for root motion and events
  };

  void Reset(const AnimatorController& controller, int index);

  // Moves the states on by seconds, ends a transition that is done, starts the first one whose
  // conditions and exit time hold.
  void Step(float seconds, std::vector<float>& parameters);
  // Jumps to the state at a normalised time, ending any transition.
  void Play(int state, float normalizedTime);
  // Fades from what plays now to state over duration seconds, the state starting at offset
  // (normalised) and the fade already progress (0..1) done. transition: the authored transition
  // to report, or -1.
  void CrossFade(int state, float durationSeconds, float offset, float progress, int transition,
                 const std::vector<float>& parameters);

  const Slot& current() const { return _current; }
  const Slot& next() const { return _next; }
  bool inTransition() const { return _inTransition; }
  // The next state's share of the pose, 0 outside a transition.
  float transitionWeight() const;
  float weight = 1;

  AnimatorStateInfo StateInfo(const Slot& slot, const std::vector<float>& parameters) const;
  AnimatorTransitionInfo TransitionInfo() const;
  // The authored transition from the current state to state, or -1.
  int FindTransitionTo(int state) const;

 private:
  void Advance(Slot& slot, float seconds, const std::vector<float>& parameters) const;
  bool TryTransitions(std::vector<float>& parameters);
  bool Passes(const AnimatorController::Transition& t, const std::vector<float>& parameters) const;
  void Start(int transition, std::vector<float>& parameters);
  void NameAdHoc(int from, int to);
  float Length(int state, const std::vector<float>& parameters) const;

  const AnimatorController* _controller = nullptr;
  const AnimatorController::Layer* _layer = nullptr;
  int _index = 0;
  Slot _current, _next;
  bool _inTransition = false;
  int _transition = -1;  // authored transition, or -1 for a cross-fade by code
  float _elapsed = 0, _duration = 0, _sourceLength = 1;
  std::string _adHocName;
  int _adHocNameHash = 0, _adHocHash = 0;
};

}  // namespace platform
